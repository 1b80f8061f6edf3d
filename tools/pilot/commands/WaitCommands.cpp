// Letting time pass, and checking what is there.

#include "pilot/screen/Finger.h"
#include "pilot/screen/Sight.h"
#include "pilot/script/Command.h"
#include "pilot/session/SceneNames.h"
#include "pilot/session/Session.h"

#include <chrono>
#include <functional>
#include <thread>

namespace Tamsel::Pilot {
namespace {

const Command wait("wait", "SECONDS | TARGET", [](Session& session, Arguments& arguments) {
    if (arguments.NextIsNumber()) {
        session.StepSeconds(arguments.TakeNumber("SECONDS"));
    } else {
        Finger(session).Locate(Target(arguments));
    }
});

const Command waitGone("wait gone", "TARGET", [](Session& session, Arguments& arguments) {
    const Target target(arguments);
    if (!session.StepUntil([&] { return !target.IsVisible(); })) {
        throw Failure("{} is still visible", target.Name());
    }
});

// One of two texts, where which is owed depends on the screen that the event lands on, as a failure's message does.
const Command waitEither("wait either", "TARGET TARGET", [](Session& session, Arguments& arguments) {
    const Target first(arguments);
    const Target second(arguments);
    if (!session.StepUntil([&] { return first.IsVisible() || second.IsVisible(); })) {
        throw Failure("neither {} nor {} is visible", first.Name(), second.Name());
    }
});

// What a peer's socket brings, such as a connection that a fault broke or what the other player of a co-op battle
// did, comes on threads at the wall clock's pace, while the pilot's frames take far less than their game time: each
// frame here lasts its own time on the wall as well, so that how fast the pilot plays does not decide whether it comes
// within the timeout.
bool StepLiveUntil(Session& session, const std::function<bool()>& done) {
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<float>(Session::FrameSeconds()));
    auto next = std::chrono::steady_clock::now();
    return session.StepUntil([&] {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_until(next += frame);
        return false;
    });
}

const Command waitLive("wait live", "TARGET", [](Session& session, Arguments& arguments) {
    const Target target(arguments);
    if (!StepLiveUntil(session, [&] { return target.IsVisible(); })) {
        throw Failure("{} is not visible", target.Name());
    }
});

const Command waitLiveScene("wait live scene", "NAME", [](Session& session, Arguments& arguments) {
    const std::string name = arguments.TakeText("NAME");
    if (!StepLiveUntil(session, [&] { return SceneNames::IsShowing(name); })) {
        throw Failure("the scene {} has not come up", name);
    }
});

const Command waitScene("wait scene", "NAME", [](Session& session, Arguments& arguments) {
    const std::string name = arguments.TakeText("NAME");
    if (!session.StepUntil([&] { return SceneNames::IsShowing(name); })) {
        throw Failure("the scene {} has not come up", name);
    }
});

const Command waitQuit(
    "wait quit", "",
    [](Session& session, Arguments&) {
        session.EnsureStarted();
        if (!session.StepUntil(&Runtime::QuitRequested)) {
            throw Failure("the game has not quit");
        }
        session.Quit();
    },
    Command::Needs::Nothing);

const Command timeout(
    "timeout", "SECONDS",
    [](Session& session, Arguments& arguments) { session.SetTimeout(arguments.TakeNumber("SECONDS")); },
    Command::Needs::Nothing);

const Command expect("expect", "TARGET", [](Session&, Arguments& arguments) {
    if (const Target target(arguments); !target.IsVisible()) {
        throw Failure("{} is not visible", target.Name());
    }
});

const Command expectNo("expect no", "TARGET", [](Session&, Arguments& arguments) {
    if (const Target target(arguments); target.IsVisible()) {
        throw Failure("{} is visible at {}", target.Name(), PlaceText(target.Find().front().point));
    }
});

/// Where the first match of the target shows, unclipped part only, in pixels from the lower left.
Rect AreaOf(const Target& target) {
    const std::vector<Spot> spots = target.Find();
    if (spots.empty()) {
        throw Failure("{} is not visible", target.Name());
    }
    if (!spots.front().node) {
        throw Failure("{} is a place, which has no bounds", target.Name());
    }
    for (const Seen& seen : LookAtScreen()) {
        if (seen.node == spots.front().node) {
            return seen.area;
        }
    }
    throw Failure("{} shows nothing of its own", target.Name());
}

const Command expectApart("expect apart", "TARGET TARGET", [](Session&, Arguments& arguments) {
    const Target first(arguments);
    const Target second(arguments);
    const Rect a = AreaOf(first);
    const Rect b = AreaOf(second);
    if (a.Overlaps(b)) {
        throw Failure("{} ({} {}x{}) overlaps {} ({} {}x{})", first.Name(), PlaceText(a.Center()), a.width, a.height,
                      second.Name(), PlaceText(b.Center()), b.width, b.height);
    }
});

/// How often a target has come into view since the script began to count it.
struct Sightings {
    explicit Sightings(Target target) : target(std::move(target)) {}

    void Look() {
        const bool wasInView = std::exchange(inView, target.IsVisible());
        times += inView && !wasInView;
    }

    Target target;
    int times = 0;
    bool inView = false;
};

/// By the target's name in the script.
std::map<std::string, std::shared_ptr<Sightings>, std::less<>>& Counted() {
    static std::map<std::string, std::shared_ptr<Sightings>, std::less<>> counted;
    return counted;
}

const Command count("count", "TARGET", [](Session& session, Arguments& arguments) {
    auto sightings = std::make_shared<Sightings>(Target(arguments));
    if (Counted().contains(sightings->target.Name())) {
        throw Failure("{} is counted already", sightings->target.Name());
    }
    sightings->Look();
    Counted().emplace(sightings->target.Name(), sightings);
    session.AddWatcher([sightings] { sightings->Look(); });
});

const Command expectCount("expect count", "TARGET TIMES", [](Session&, Arguments& arguments) {
    const std::string name = Target(arguments).Name();
    const int expected = static_cast<int>(arguments.TakeNumber("TIMES"));
    const auto found = Counted().find(name);
    if (found == Counted().end()) {
        throw Failure("{} is not counted: count it first", name);
    }
    if (found->second->times != expected) {
        throw Failure("{} has come into view {} times, not {}", name, found->second->times, expected);
    }
});

const Command expectError(
    "expect error", "TEXT",
    [](Session& session, Arguments& arguments) { session.Errors().Expect(arguments.TakeRest("TEXT")); },
    Command::Needs::Nothing);

const Command allowError(
    "allow error", "TEXT",
    [](Session& session, Arguments& arguments) { session.Errors().Allow(arguments.TakeRest("TEXT")); },
    Command::Needs::Nothing);

} // namespace
} // namespace Tamsel::Pilot
