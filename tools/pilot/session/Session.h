#pragma once

#include "app/boot/Launch.h"
#include "devserver/ServerOptions.h"
#include "engine/format/DateTimeOffset.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Runtime.h"
#include "pilot/session/ErrorLedger.h"
#include "pilot/session/FrameTrace.h"
#include "pilot/session/SoundRecording.h"
#include "platform/files/TemporaryFolder.h"

#include <iosfwd>
#include <set>

namespace Tamsel::Server {
class DevServer;
} // namespace Tamsel::Server

namespace Tamsel::Pilot {

/// How a session is set up.
struct SessionOptions {
    /// Its `data` keeps the state of both player and server; without one they end with the session. With a `gate` or
    /// a `deployment` the session has no server of its own.
    LaunchOptions launch;
    uint64_t seed = 0;

    /// Where screenshots with a relative name go.
    std::filesystem::path shots;

    /// Screenshots show what a window of this size would; without one they show the screen alone.
    std::optional<Vec2i> window;

    /// Above 0, each screenshot also looks for texts drawn smaller than this, in units of the portrait canvas, and
    /// the script fails at its end naming each one.
    float smallestText = 0;

    /// Starts the game in each new Runtime.
    Action<const LaunchOptions&> start = &Launch::Start;

    /// Every frame is drawn with the graphics library as a window of that size draws it, and nothing is read back, so
    /// that the graphics library holds what a window's does. The game's time in a frame stays the same.
    bool drawFrames = false;

    /// Where a trace of the frames and the openings goes; with one, every frame builds its draw list too.
    std::filesystem::path trace;

    /// Where a recording of what the game plays goes, a WAV file; with one, the mixer plays to a loopback output that
    /// is heard frame by frame, and the loudness of each screen is told at the end.
    std::filesystem::path record;

    /// The program that partners run, with the build that this pilot runs; the running program when empty.
    std::filesystem::path partnerProgram;
};

/// How long the frames took to run, without the waits between them.
struct FrameTimes {
    using Milliseconds = std::chrono::duration<double, std::milli>;

    int count = 0;
    Milliseconds total{};
    Milliseconds longest{};
};

/// The game as a script plays it: without a window, at a fixed step, on a simulated clock, as fast as it will go.
/// The game starts when it is first needed, and may be quit and started again.
class Session {
public:
    Session(SessionOptions options, std::ostream& output);
    ~Session();

    /// Starts the game and runs its first frame, unless it is running.
    void EnsureStarted();
    bool HasStarted() const { return _runtime.has_value(); }

    /// As when the player closes the game. Files, server and clock carry on.
    void Quit();
    void SetFirstScene(std::string name) { _options.launch.scene = std::move(name); }

    void Step();
    void StepSeconds(float seconds);

    /// False when `condition` did not come true within the time-out, which is game time.
    bool StepUntil(const Function<bool()>& condition);
    void SetTimeout(float seconds) { _timeout = seconds; }

    /// Runs after each frame of every wait, for a script that answers what may come up at any time: a rule may give
    /// input, but the frames that it steps do not run the rules again.
    void AddStandingRule(Action<> rule) { _standingRules.push_back(std::move(rule)); }
    void ForgetStandingRules() { _standingRules.clear(); }

    /// Runs after every frame that the game steps, waits or not, and gives no input: it only looks.
    void AddWatcher(Action<> watcher) { _watchers.push_back(std::move(watcher)); }

    /// Lets other threads finish what they do for the game, as before every frame.
    void AwaitBackgroundWork();

    /// Throws Failure when the game talks to another server than the session's own, or while that one is stopped.
    Server::DevServer& GetServer();

    /// Stops the session's own server, as when it goes down: its players, rooms and files stay for its next start,
    /// which listens at the same address.
    void StopServer();
    void StartServer();

    DateTimeOffset Clock() const;

    /// Its offset becomes the local zone.
    void SetClock(DateTimeOffset time);

    void SaveScreenshot(const std::filesystem::path& file);

    void SetSmallestText(float size) { _options.smallestText = size; }

    /// A line for each text that a screenshot showed under the smallest size asked for, each text once.
    const std::vector<std::string>& SmallTexts() const { return _smallTexts; }
    DrawStats MeasureDrawing() { return _host.Measure(); }

    /// While the frames are measured one by one, as a window draws them, the pictures that the game decodes ahead of
    /// its drawing are decoded, as in a trace or a run that draws each frame; otherwise the first drawing of each
    /// decodes it.
    void SetMeasuring(bool measuring);
    std::optional<TextureHoldings> TextureHoldings(bool listed = false) const { return _host.Holdings(listed); }

    /// Where the script stands, for the trace.
    void SetPlace(std::string place, std::string_view line);

    /// A touch has come down, or has been released.
    void Pressed();
    void Released();

    void Say(std::string_view line);
    void SayAll(std::string_view heading, const std::vector<std::string>& lines);

    uint64_t Seed() const { return _options.seed; }

    /// As the session was set up; its `launch.data` is the folder in use.
    const SessionOptions& Options() const { return _options; }
    const FrameTimes& Frames() const { return _frames; }

    /// The frames since the last lap was taken, or since the session began; the next lap starts now.
    FrameTimes TakeLap();

    /// Game time in each frame.
    static float FrameSeconds();

    /// The processor time that this thread has used, which a busy machine does not stretch as it does the clock's.
    static FrameTimes::Milliseconds ProcessorTime();
    ErrorLedger& Errors() { return _errors; }

private:
    static constexpr float DefaultTimeout = 30;

    void ApplyStandingRules();
    void NoteSmallTexts(const std::filesystem::path& file);

    SessionOptions _options;
    std::ostream& _output;
    ErrorLedger _errors;
    Platform::TemporaryFolder _scratch;
    std::filesystem::path _folder;
    std::unique_ptr<Server::DevServer> _server;

    /// What the session's own server is made with; its port once it has one, so that a restart keeps its address.
    std::optional<Server::ServerOptions> _serverOptions;
    HeadlessHost _host;
    std::unique_ptr<FrameTrace> _trace;
    std::unique_ptr<SoundRecording> _recording;
    std::optional<Runtime> _runtime;

    /// While the game runs, WallClock has the time instead.
    DateTimeOffset _clock;
    float _timeout = DefaultTimeout;
    int _starts = 0;
    bool _workIsDragging = false;
    bool _measuring = false;
    FrameTimes _frames;
    FrameTimes _lap;
    std::vector<Action<>> _standingRules;
    std::vector<Action<>> _watchers;
    bool _applyingRules = false;
    std::vector<std::string> _smallTexts;
    std::set<std::pair<std::string, std::string>> _smallTextsSeen;
};

} // namespace Tamsel::Pilot
