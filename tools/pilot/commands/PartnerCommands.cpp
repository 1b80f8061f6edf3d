// A second player for the co-operative battles: another pilot, in a process of its own with an account and a data
// folder of its own, plays its own script against this session's server, so that every message between the two
// players crosses the wire. The two scripts meet at named points: one side says `signal NAME` and the other waits for
// it with `await NAME`. While a side waits for the other, its game runs on at the pace of the clock on the wall, so
// that neither outruns the other's requests.

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "engine/assets/Resources.h"
#include "pilot/commands/Sounds.h"
#include "pilot/screen/Target.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"
#include "platform/files/TemporaryFolder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

extern char** environ;

namespace Tamsel::Pilot {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float DefaultPatience = 120;
constexpr const char* SignalWord = "signal ";
constexpr const char* BossWord = "boss:";
constexpr const char* RunningProgram = "/proc/self/exe";

/// The hit points of the shared battle's enemy, as this client shows them.
int64_t BossHp() {
    const Ref<Battle::BattleManager> manager = Battle::BattleManager::Instance();
    if (!manager || !manager->Enemys() || !manager->Score() || manager->Enemys()->GetMonsters().empty()) {
        throw Failure("there is no enemy to tell of");
    }
    const auto score = manager->Score()->GetScore(manager->Enemys()->GetMonsters().front());
    if (!score) {
        throw Failure("the enemy has no score");
    }
    return score->HP->Value();
}

/// Runs one frame and the standing rules, then sleeps out the rest of the frame's time on the wall.
void StepAtRealPace(Session& session) {
    const auto start = Clock::now();
    if (session.HasStarted()) {
        session.StepSeconds(Session::FrameSeconds());
    }
    const auto frame = std::chrono::duration<float>(Session::FrameSeconds());
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(frame));
}

/// Splits what a pipe delivers into lines.
class LineReader {
public:
    /// The lines that have come whole.
    std::vector<std::string> Feed(std::string_view bytes) {
        _pending.append(bytes);
        std::vector<std::string> lines;
        for (size_t end = _pending.find('\n'); end != std::string::npos; end = _pending.find('\n')) {
            lines.push_back(_pending.substr(0, end));
            _pending.erase(0, end + 1);
        }
        return lines;
    }

private:
    std::string _pending;
};

/// The other player's pilot, on a data folder that it keeps for a partner that plays after it, as the same player.
class Partner {
public:
    Partner(const Session& session, const std::filesystem::path& script, const std::filesystem::path& folder,
            const std::string& name) {
        const SessionOptions& options = session.Options();
        const std::filesystem::path shots =
            (options.shots.empty() ? std::filesystem::path("build/shots") : options.shots) / name;
        std::filesystem::create_directories(shots);
        _log.open(shots / "log.txt");

        // The build that this pilot runs: the one kept as it began, or else the running program itself, whose link
        // names the running image even once a new build has put another file in its place. The kept one lies a
        // folder deeper than the content expects, so it is told where that is.
        const std::string program =
            options.partnerProgram.empty() ? std::string(RunningProgram) : options.partnerProgram.string();
        const std::filesystem::path content =
            options.launch.content.empty() ? Resources::DefaultFolder() : options.launch.content;
        std::vector<std::string> words{program,   script.string(), "--deployment", options.launch.deployment.string(),
                                       "--data",  folder.string(), "--seed",       std::to_string(session.Seed() + 1),
                                       "--shots", shots.string(),  "--content",    content.string()};
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);

        int input[2];
        int output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
            throw Failure("no pipe for the partner: {}", std::strerror(errno));
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        const int spawned = posix_spawn(&_child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        _toPartner = input[1];
        _fromPartner = output[0];
        if (spawned != 0) {
            ::close(_toPartner);
            ::close(_fromPartner);
            throw Failure("the partner could not start: {}", std::strerror(spawned));
        }
        _reader = std::thread([this] { Read(); });
    }

    ~Partner() {
        if (_child > 0 && !_status) {
            ::kill(_child, SIGTERM);
            Reap(true);
        }
        if (_toPartner >= 0) {
            ::close(_toPartner);
        }
        if (_reader.joinable()) {
            _reader.join();
        }
        ::close(_fromPartner);
    }

    Partner(const Partner&) = delete;
    Partner& operator=(const Partner&) = delete;

    void Send(std::string_view name) {
        const std::string line = std::string(name) + "\n";
        if (::write(_toPartner, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            throw Failure("the partner is gone: {}", Tail());
        }
    }

    /// Until the partner has said the signal; it fails when the partner ends first.
    void Await(Session& session, const std::string& name, float seconds) {
        const std::string what = fmt::format("signal {}", name);
        if (!WaitFor(session, seconds, [&] { return TakeSignal(name); }, what)) {
            throw Failure("the partner ended before its {}, {}: {}", what, HowItEnded(), Tail());
        }
    }

    /// Until the partner has said a signal that begins so; the rest of it.
    std::string AwaitPrefix(Session& session, const std::string& prefix, float seconds) {
        std::string rest;
        const auto taken = [&] {
            const std::scoped_lock lock(_mutex);
            const auto found =
                std::ranges::find_if(_signals, [&](const std::string& name) { return name.starts_with(prefix); });
            if (found == _signals.end()) {
                return false;
            }
            rest = found->substr(prefix.size());
            _signals.erase(found);
            return true;
        };
        if (!WaitFor(session, seconds, taken, fmt::format("signal {}...", prefix))) {
            throw Failure("the partner ended before its signal {}...: {}", prefix, Tail());
        }
        return rest;
    }

    /// Until something is so on this side, which the partner's play brings about: a target shows, a cue plays; it
    /// fails when the partner ends first. A line that shows for a few seconds, or a short cue, is caught whatever the
    /// speed of either side.
    void AwaitSight(Session& session, const std::string& what, const Function<bool()>& isSo, float seconds) {
        if (!WaitFor(session, seconds, isSo, what)) {
            throw Failure("the partner ended before {} came, {}: {}", what, HowItEnded(), Tail());
        }
    }

    /// Whether the partner has failed, or gone without a word, before it was asked to end.
    bool HasGoneEarly() { return !_ending && Reap(false) && (!WIFEXITED(*_status) || WEXITSTATUS(*_status) != 0); }

    /// How the partner's process ended.
    std::string HowItEnded() const {
        if (!_status) {
            return "it is still playing";
        }
        if (WIFSIGNALED(*_status)) {
            return fmt::format("it was killed by signal {}", WTERMSIG(*_status));
        }
        return fmt::format("it ended with status {}", WEXITSTATUS(*_status));
    }

    std::string Tail() {
        const std::scoped_lock lock(_mutex);
        std::string text;
        for (const std::string& line : _tail) {
            text += "\n  partner: " + line;
        }
        return text.empty() ? "it said nothing" : text;
    }

    /// Ends the partner's process at once, as a player's device that dies does: nothing is said to the server.
    void Kill() {
        _ending = true;
        if (!Reap(false)) {
            ::kill(_child, SIGKILL);
            Reap(true);
        }
    }

    /// Until the partner's script has ended; it must have passed.
    void End(Session& session, float seconds) {
        _ending = true;
        ::close(std::exchange(_toPartner, -1));
        WaitFor(session, seconds, [] { return false; }, "its end");
        if (!WIFEXITED(*_status) || WEXITSTATUS(*_status) != 0) {
            throw Failure("the partner failed, {}: {}", HowItEnded(), Tail());
        }
    }

private:
    /// True once `done` holds, false once the partner has ended without it.
    bool WaitFor(Session& session, float seconds, const Function<bool()>& done, const std::string& what) {
        const auto limit =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
        while (true) {
            const bool ended = Reap(false);
            Relay(session);
            if (done()) {
                return true;
            }
            if (ended) {
                return false;
            }
            if (Clock::now() > limit) {
                throw Failure("the partner did not come to {} within {} s: {}", what, seconds, Tail());
            }
            StepAtRealPace(session);
        }
    }

    /// Passes on what the partner printed.
    void Relay(Session& session) {
        std::deque<std::string> lines;
        {
            const std::scoped_lock lock(_mutex);
            lines.swap(_unread);
        }
        for (const std::string& line : lines) {
            session.Say("partner: " + line);
        }
    }

    bool TakeSignal(const std::string& name) {
        const std::scoped_lock lock(_mutex);
        const auto found = std::ranges::find(_signals, name);
        if (found == _signals.end()) {
            return false;
        }
        _signals.erase(found);
        return true;
    }

    bool Reap(bool block) {
        if (_status) {
            return true;
        }
        int status = 0;
        if (::waitpid(_child, &status, block ? 0 : WNOHANG) == _child) {
            _status = status;
            if (_reader.joinable()) {
                _reader.join();
            }
            return true;
        }
        return false;
    }

    void Read() {
        LineReader reader;
        char buffer[4096];
        for (ssize_t count; (count = ::read(_fromPartner, buffer, sizeof buffer)) != 0;) {
            if (count < 0) {
                if (errno == EINTR) {
                    continue;
                }
                break;
            }
            for (std::string& line : reader.Feed(std::string_view(buffer, static_cast<size_t>(count)))) {
                const std::scoped_lock lock(_mutex);
                _log << line << '\n' << std::flush;
                if (line.starts_with(SignalWord)) {
                    _signals.push_back(line.substr(std::string_view(SignalWord).size()));
                }
                _tail.push_back(line);
                if (_tail.size() > 12) {
                    _tail.pop_front();
                }
                _unread.push_back(std::move(line));
            }
        }
    }

    std::ofstream _log;
    pid_t _child = 0;
    std::optional<int> _status;
    bool _ending = false;
    int _toPartner = -1;
    int _fromPartner = -1;
    std::thread _reader;
    std::mutex _mutex;
    std::deque<std::string> _unread;
    std::deque<std::string> _tail;
    std::vector<std::string> _signals;
};

std::unique_ptr<Partner>& ThePartner() {
    static std::unique_ptr<Partner> partner;
    return partner;
}

/// The partner's data folder, which outlives a partner that was killed, and how many partners have played on it.
struct PartnerData {
    Platform::TemporaryFolder folder;
    int starts = 0;
};

PartnerData& ThePartnerData() {
    static PartnerData data;
    return data;
}

Partner& Running() {
    if (!ThePartner()) {
        throw Failure("no partner has been started");
    }
    return *ThePartner();
}

float Patience(Arguments& arguments) {
    return arguments.IsEmpty() ? DefaultPatience : arguments.TakeNumber("SECONDS");
}

// The side that starts the partner.

void StartPartner(Session& session, Arguments& arguments) {
    const std::filesystem::path script = arguments.TakeText("SCRIPT");
    if (!std::filesystem::is_regular_file(script)) {
        throw Failure("no partner script {}", script.string());
    }
    if (ThePartner()) {
        throw Failure("a partner is playing already");
    }
    session.GetServer();
    PartnerData& data = ThePartnerData();
    const std::string name = data.starts == 0 ? "partner" : fmt::format("partner-{}", data.starts + 1);
    ThePartner() = std::make_unique<Partner>(session, script, data.folder.Path(), name);
    // A partner that goes before its end fails the script at the next frame of a wait, whatever it waits for.
    if (data.starts++ == 0) {
        session.AddStandingRule([] {
            if (const std::unique_ptr<Partner>& partner = ThePartner(); partner && partner->HasGoneEarly()) {
                throw Failure("the partner has gone, {}: {}", partner->HowItEnded(), partner->Tail());
            }
        });
    }
}

const Command startPartner("partner", "SCRIPT", &StartPartner, Command::Needs::Nothing);

// The same player again, on the data that the last partner left, as when a player starts the game once more.
const Command startPartnerAgain(
    "partner again", "SCRIPT",
    [](Session& session, Arguments& arguments) {
        if (ThePartnerData().starts == 0) {
            throw Failure("no partner has played yet");
        }
        StartPartner(session, arguments);
    },
    Command::Needs::Nothing);

const Command killPartner(
    "partner kill", "",
    [](Session& session, Arguments&) {
        Running().Kill();
        session.Say(fmt::format("The partner is gone: {}", Running().HowItEnded()));
        ThePartner().reset();
    },
    Command::Needs::Nothing);

const Command signalPartner(
    "partner signal", "NAME", [](Session&, Arguments& arguments) { Running().Send(arguments.TakeText("NAME")); },
    Command::Needs::Nothing);

const Command awaitPartner(
    "partner await", "NAME [SECONDS]",
    [](Session& session, Arguments& arguments) {
        const std::string name = arguments.TakeText("NAME");
        Running().Await(session, name, Patience(arguments));
    },
    Command::Needs::Nothing);

// What the partner's play brings about on this side, such as its line in the battle log.
const Command waitWithPartner(
    "partner wait", "TARGET [SECONDS]",
    [](Session& session, Arguments& arguments) {
        const Target target(arguments);
        Running().AwaitSight(session, target.Name(), [&] { return target.IsVisible(); }, Patience(arguments));
    },
    Command::Needs::Nothing);

// A cue that the partner's play starts on this side, such as the sound of its join, heard while it plays.
const Command waitPlayingWithPartner(
    "partner wait playing", "CUE [SECONDS]",
    [](Session& session, Arguments& arguments) {
        const std::string cue = arguments.TakeText("CUE");
        Running().AwaitSight(session, cue + " playing", [&] { return IsPlaying(cue); }, Patience(arguments));
    },
    Command::Needs::Nothing);

// Both players see the same hit points of the enemy that they share.
const Command expectBoss("partner expect boss", "[SECONDS]", [](Session& session, Arguments& arguments) {
    const std::string told = Running().AwaitPrefix(session, BossWord, Patience(arguments));
    const int64_t own = BossHp();
    if (told != std::to_string(own)) {
        throw Failure("the partner's enemy has {} HP, this one {}", told, own);
    }
    session.Say(fmt::format("Both see the enemy at {} HP", own));
});

const Command endPartner(
    "partner end", "[SECONDS]",
    [](Session& session, Arguments& arguments) {
        Running().End(session, Patience(arguments));
        ThePartner().reset();
    },
    Command::Needs::Nothing);

// The partner's side: it hears the other side on its standard input and speaks on its standard output.

const Command sayPoint(
    "signal", "NAME",
    [](Session& session, Arguments& arguments) { session.Say(SignalWord + arguments.TakeText("NAME")); },
    Command::Needs::Nothing);

const Command tellBoss("tell boss", "", [](Session& session, Arguments&) {
    session.Say(fmt::format("{}{}{}", SignalWord, BossWord, BossHp()));
});

const Command awaitPoint(
    "await", "NAME [SECONDS]",
    [](Session& session, Arguments& arguments) {
        static LineReader reader;
        static std::deque<std::string> heard;
        const std::string name = arguments.TakeText("NAME");
        const float seconds = Patience(arguments);
        const auto limit =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
        while (true) {
            if (const auto found = std::ranges::find(heard, name); found != heard.end()) {
                heard.erase(found);
                return;
            }
            pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
            if (::poll(&input, 1, 0) > 0) {
                char buffer[256];
                const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
                if (count <= 0) {
                    throw Failure("the other side ended before it said {}", name);
                }
                for (std::string& line : reader.Feed(std::string_view(buffer, static_cast<size_t>(count)))) {
                    heard.push_back(std::move(line));
                }
                continue;
            }
            if (Clock::now() > limit) {
                throw Failure("the other side did not say {} within {} s", name, seconds);
            }
            StepAtRealPace(session);
        }
    },
    Command::Needs::Nothing);

} // namespace
} // namespace Tamsel::Pilot
