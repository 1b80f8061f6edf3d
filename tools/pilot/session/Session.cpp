/*
 * Plays the game one fixed frame at a time for a script. Step is the core: it waits for background
 * work, ticks the runtime, records and measures the frame, then calls the watchers; StepSeconds
 * and StepUntil repeat it and apply the standing rules after each frame. The runtime exists only
 * between EnsureStarted and Quit, and the clock passes from _clock to the simulated wall clock and
 * back as it comes and goes. The session's own server, if it has one, outlives the runtime and is
 * given the game's clock before each tick.
 */
#include "pilot/session/Session.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "devserver/DevServer.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/Readying.h"
#include "engine/scene/Scenes.h"
#include "pilot/screen/Legibility.h"
#include "pilot/screen/Sight.h"
#include "pilot/script/Arguments.h"
#include "platform/files/Files.h"

#include <ctime>
#include <ostream>

namespace Tamsel::Pilot {
namespace {

// Noon on a Monday, far from any change of day.
const DateTimeOffset FirstClock(2026, 1, 5, 12, 0, 0, TimeSpan(9, 0, 0));
constexpr const char* ClockFile = "clock.txt";

constexpr std::chrono::duration<float> Patience(3);

/// The screen that shows, for the recording.
std::string ScreenName() {
    const Ref<GameSceneManager> manager = GameSceneManager::Instance();
    return manager ? std::string(EnumName(manager->CurrentSceneID())) : "None";
}

// Finds sources on inactive objects too. Step hands this over as a function, so the search through
// the scenes happens only when the recording asks for it.
std::vector<std::string> PlayingCues() {
    std::vector<std::string> cues;
    for (const Ref<AudioSource>& source : Scenes::FindComponents<AudioSource>(Inactive::Include)) {
        if (source->Playback().GetStatus() == AudioPlayback::Status::Playing) {
            cues.push_back(fmt::format("{} {:.1f} s", source->Playback().CueName(), source->Playback().Seconds()));
        }
    }
    return cues;
}

// At 60 frames a second, 30 s gives 1800 frames.
int FramesIn(float seconds) {
    return Math::RoundToInt(seconds / Session::FrameSeconds());
}

} // namespace

FrameTimes::Milliseconds Session::ProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

float Session::FrameSeconds() {
    return 1.0f / static_cast<float>(Time::TargetFrameRate());
}

FrameTimes Session::TakeLap() {
    return std::exchange(_lap, {});
}

// _folder is initialised from _options and _scratch, so both must stay declared before it in the
// class.
Session::Session(SessionOptions options, std::ostream& output)
    : _options(std::move(options)), _output(output),
      _folder(_options.launch.data.empty() ? _scratch.Path() : _options.launch.data), _host(_options.window) {
    std::filesystem::create_directories(_folder);
    if (!_options.trace.empty()) {
        _trace = std::make_unique<FrameTrace>(_options.trace);
    }
    if (!_options.record.empty()) {
        _recording = std::make_unique<SoundRecording>(_options.record);
    }
    // Text that does not parse gives FirstClock. This must precede StartServer, which hands
    // Clock() to the server, and without a runtime that is _clock.
    _clock = DateTimeOffset::FromText(Platform::Files::Read(_folder / ClockFile).value_or("")).value_or(FirstClock);

    LaunchOptions& launch = _options.launch;
    launch.data = _folder;
    if (launch.gate.empty() && launch.deployment.empty()) {
        const std::filesystem::path content = launch.content.empty() ? Resources::DefaultFolder() : launch.content;
        _serverOptions = Server::ServerOptions{.data = _folder / "server", .content = content, .seed = _options.seed};
        StartServer();
        // The deployment file is handed to the launch only here, not on a later StartServer, so
        // the port is kept for restarts to use.
        _serverOptions->port = _server->Port();
        launch.deployment = _server->DeploymentFile();
    }
}

// Quits first, so that the report covers the last frame. The recording itself is closed
// afterwards, as the members are destroyed.
Session::~Session() {
    Quit();
    if (_recording) {
        SayAll(fmt::format("Heard, as recorded in {}:", _options.record.string()), _recording->Report());
    }
}

void Session::EnsureStarted() {
    if (_runtime) {
        return;
    }
    // The runtime must exist before the calls below: SetClock and SetMeasuring only store their
    // values while there is none.
    _runtime.emplace();
    if (_recording) {
        Engine::Audio::OpenLoopback();
    }
    SetClock(_clock);
    SetMeasuring(_measuring);
    // Each start gets a seed of its own, yet the same one in every run: with seed 7 the first
    // start uses 7 and the next 8.
    Random::Seed(_options.seed + _starts++);
    _options.start(_options.launch);
    Step();
}

void Session::Quit() {
    if (!_runtime) {
        return;
    }
    AwaitBackgroundWork();
    // Read before the reset, because without a runtime Clock() returns the old _clock.
    _clock = Clock();
    _runtime.reset();
    if (!Platform::Files::TryWrite(_folder / ClockFile, _clock.ToText())) {
        Log::Warning("The clock could not be kept for the next run");
    }
}

// Needs a running game: _runtime is used unchecked. Standing rules are left to the callers that
// wait, so a single Step runs none.
void Session::Step() {
    const auto waitStart = std::chrono::steady_clock::now();
    // A wait that began on a server's or a room's answer is counted as theirs.
    const bool awaitsPeer = BackgroundWork::AwaitsPeer();
    AwaitBackgroundWork();
    if (_server) {
        _server->SetClock(Clock());
    }
    const auto processorStart = ProcessorTime();
    const auto start = std::chrono::steady_clock::now();
    _runtime->Tick(FrameSeconds());
    if (_recording) {
        _recording->Add(Engine::Audio::Listen(FrameSeconds()), ScreenName(), PlayingCues);
    }
    // Measuring and drawing come after this point, so their cost stays out of the frame times.
    const auto end = std::chrono::steady_clock::now();
    const FrameTimes::Milliseconds elapsed = end - start;
    // What the pilot saw of the last frame is its own cost, not the frame's.
    ForgetWhatWasSeen();
    // A window draws every frame, and with it what the game readies to show: so does the pilot while there is any.
    if (_trace || Engine::Readying::Any()) {
        _host.Measure();
    }
    if (_trace) {
        const FrameTimes::Milliseconds waited = start - waitStart;
        _trace->Frame(elapsed, std::chrono::steady_clock::now() - end, waited, ProcessorTime() - processorStart,
                      awaitsPeer ? waited : FrameTimes::Milliseconds{});
    }
    if (_options.drawFrames) {
        _host.Draw();
    }
    for (FrameTimes* times : {&_frames, &_lap}) {
        ++times->count;
        times->total += elapsed;
        times->longest = std::max(times->longest, elapsed);
    }
    // Walks the list itself, not a copy, so a watcher must not add another one.
    for (const Action<>& watcher : _watchers) {
        watcher();
    }
}

// The wish is remembered for later starts. A trace or drawn frames keep the setting on even when
// `measuring` is false.
void Session::SetMeasuring(bool measuring) {
    _measuring = measuring;
    if (_runtime) {
        Engine::SetFramesDrawn(_measuring || _trace || _options.drawFrames);
    }
}

// Game time stands still for work on other threads. Work that drags on sees it pass at the real pace instead, so that
// the game's own time-outs can strike.
void Session::AwaitBackgroundWork() {
    // The first wait lasts up to 3 s. Once one runs out, each later wait lasts at most one frame's
    // time, about 17 ms at 60 frames a second, until a wait ends idle and restores the patience.
    const auto limit = _workIsDragging ? std::chrono::duration<float>(FrameSeconds()) : Patience;
    _workIsDragging = !BackgroundWork::WaitUntilIdle(limit);
}

void Session::StepSeconds(float seconds) {
    const double end = Time::UnscaledNow() + seconds;
    // Half a frame of tolerance keeps rounding from adding a frame: at 0.02 s a frame, 0.1 s takes
    // five, even if the clock then reads slightly under 0.1. Frames that a rule steps count
    // towards the time as well.
    while (Time::UnscaledNow() + FrameSeconds() / 2 < end) {
        Step();
        ApplyStandingRules();
    }
}

bool Session::StepUntil(const Function<bool()>& condition) {
    // The condition is checked before the first frame and again after the last, so one that
    // already holds costs no frame. Frames stepped inside a rule do not use up the time-out.
    for (int framesLeft = FramesIn(_timeout); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
        ApplyStandingRules();
    }
    return true;
}

void Session::ApplyStandingRules() {
    // A rule that steps frames through StepSeconds or StepUntil comes back here; the flag ends
    // that recursion.
    if (_applyingRules || !_runtime) {
        return;
    }
    _applyingRules = true;
    try {
        // Runs over a copy, since a rule may add or forget rules; such a change takes effect from
        // the next round.
        for (const Action<>& rule : std::vector(_standingRules)) {
            rule();
        }
    } catch (...) {
        // Without this, one failing rule would silence the rules for the rest of the session.
        _applyingRules = false;
        throw;
    }
    _applyingRules = false;
}

Server::DevServer& Session::GetServer() {
    if (!_serverOptions) {
        throw Failure("that works with the pilot's own server only");
    }
    if (!_server) {
        throw Failure("the server is stopped");
    }
    return *_server;
}

void Session::StopServer() {
    // Called for its checks alone: it throws when there is no own server or it is already stopped.
    GetServer();
    _server.reset();
}

void Session::StartServer() {
    if (!_serverOptions) {
        throw Failure("that works with the pilot's own server only");
    }
    if (_server) {
        throw Failure("the server is running");
    }
    _server = std::make_unique<Server::DevServer>(*_serverOptions);
    _server->SetClock(Clock());
}

DateTimeOffset Session::Clock() const {
    return _runtime ? DateTimeOffset::Now() : _clock;
}

void Session::SetClock(DateTimeOffset time) {
    _clock = time;
    if (_runtime) {
        // The offset goes over in minutes: the +9 hours of FirstClock become 540.
        WallClock::Simulate(time.UtcTicks(), static_cast<int>(time.Offset().TotalMinutes()));
    }
}

void Session::SaveScreenshot(const std::filesystem::path& file) {
    // An absolute `file` replaces the shots folder instead of being appended to it.
    const std::filesystem::path path = std::filesystem::absolute(_options.shots / file);
    _host.SaveScreenshot(path);
    Say("Saved " + path.string());
    if (_options.smallestText > 0) {
        NoteSmallTexts(file);
    }
}

void Session::NoteSmallTexts(const std::filesystem::path& file) {
    for (const SmallText& small : TextsSmallerThan(_options.smallestText)) {
        // The key is path and text together, so a text that changes in the same place is reported
        // again.
        if (_smallTextsSeen.emplace(small.path, small.text).second) {
            _smallTexts.push_back(fmt::format("{} shows \"{}\" at {:.1f}, under {}: {}", file.string(), small.text,
                                              small.size, _options.smallestText, small.path));
            Say(_smallTexts.back());
        }
    }
}

void Session::SetPlace(std::string place, std::string_view line) {
    if (_trace) {
        _trace->SetPlace(std::move(place), line);
    }
}

void Session::Pressed() {
    if (_trace) {
        _trace->Pressed();
    }
}

void Session::Released() {
    if (_trace) {
        _trace->Released();
    }
}

void Session::Say(std::string_view line) {
    // Flushes each line, so that the output is up to date while the script still runs.
    _output << line << std::endl;
}

void Session::SayAll(std::string_view heading, const std::vector<std::string>& lines) {
    Say(lines.empty() ? fmt::format("{} nothing", heading) : heading);
    for (const std::string& line : lines) {
        Say("  " + line);
    }
}

} // namespace Tamsel::Pilot
