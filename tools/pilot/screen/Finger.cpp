/*
 * Turns gestures into pointer events in the input queue and steps the session until the queue has
 * run empty. Press, MoveTo and Release each queue their event and call Deliver, and Tap and Swipe
 * are built from those three. Aim, AimUnless and Locate do the waiting beforehand: they step until
 * a Target gives a usable point, or throw a Failure that says what stood in the way.
 */
#include "pilot/screen/Finger.h"

#include "engine/input/InputQueue.h"
#include "pilot/screen/Sight.h"
#include "pilot/session/Session.h"

namespace Tamsel::Pilot {
namespace {

constexpr int SlideFrames = 6;

// A target is at rest once it moves less than this in a frame. One that sways for ever is taken after a second.
constexpr float RestingPixels = 0.5f;
constexpr int MostFramesToRest = 30;

} // namespace

Vec2 Finger::Aim(Arguments& arguments) {
    // The dereference holds because a stop that never comes true leaves AimUnless two ways out: a
    // point or a Failure.
    return *AimUnless(arguments, [] { return false; });
}

std::optional<Vec2> Finger::AimUnless(Arguments& arguments, const Function<bool()>& stop) {
    const bool ignoresObstacles = arguments.Skip("over");
    const Target target(arguments);
    std::optional<Vec2> aim;
    int framesInReach = 0;
    std::string trouble;
    const auto isReady = [&] {
        // The last check's point is kept for comparison and the current one cleared, so a target
        // that drops out of reach has to be found in two checks running again.
        const std::optional<Vec2> before = std::exchange(aim, std::nullopt);
        trouble = "is not visible";
        for (const Spot& spot : target.Find()) {
            // The first spot without an obstacle wins. If all have one, the last spot's obstacle
            // is what the Failure reports.
            trouble = ignoresObstacles || !spot.node ? "" : ObstacleTo(spot.node, spot.point);
            if (trouble.empty()) {
                aim = spot.point;
                break;
            }
        }
        framesInReach = aim ? framesInReach + 1 : 0;
        // A target at x 100 and then at 100.3 has moved 0.3 pixels, less than 0.5, and is taken.
        return aim && before && (glm::distance(*aim, *before) < RestingPixels || framesInReach > MostFramesToRest);
    };
    bool stopped = false;
    // `stop` is asked first, so when both come true in one check the result is nothing.
    if (!_session.StepUntil([&] { return (stopped = stop()) || isReady(); })) {
        throw Failure("{} {}", target.Name(), trouble.empty() ? "does not come to rest" : trouble);
    }
    return stopped ? std::nullopt : aim;
}

Vec2 Finger::Locate(const Target& target) {
    if (!_session.StepUntil([&] { return target.IsVisible(); })) {
        throw Failure("{} is not visible", target.Name());
    }
    return target.Find().front().point;
}

void Finger::Press(Vec2 point) {
    if (Input::PointerIsDown()) {
        throw Failure("the finger is down already");
    }
    InputQueue::PointerDown(point);
    _session.Pressed();
    Deliver();
}

void Finger::MoveTo(Vec2 point) {
    const Vec2 from = Input::PointerPosition();
    // Counting from 1 leaves out the start, where the finger already is, and ends exactly on
    // `point`: from x 0 to 60 it passes 10, 20, 30, 40, 50 and 60.
    for (int frame = 1; frame <= SlideFrames; ++frame) {
        InputQueue::PointerMove(Math::Lerp(from, point, static_cast<float>(frame) / SlideFrames));
        Deliver();
    }
}

void Finger::Release() {
    InputQueue::PointerUp(Input::PointerPosition());
    _session.Released();
    Deliver();

    // What the release set off has begun, and the finger is gone from the list of touches.
    _session.Step();
}

void Finger::Tap(Vec2 point) {
    Press(point);
    _session.Step();
    Release();
}

void Finger::Swipe(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    Release();
}

void Finger::Deliver() {
    // Steps at least once, even if the queue is idle at the start.
    do {
        _session.Step();
    } while (!InputQueue::IsIdle());
}

} // namespace Tamsel::Pilot
