/*
 * Builds the Wait values that routines and timers ask, step by step, whether they are over; a
 * deadline is fixed when the Wait is made, not when it is awaited.
 */
#include "engine/routine/Wait.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

// Frame lengths are floats, so thirty steps of 1/30 s may fall a hair short of a second.
constexpr double Tolerance = 1e-5;

} // namespace

bool Wait::IsOver() {
    switch (kind) {
    case Kind::Frames:
        // Each question uses up a frame: Frames(2) goes to 1 and waits, then to 0 and is over.
        return --frames <= 0;
    case Kind::Seconds:
        return Time::Now() + Tolerance >= deadline;
    case Kind::UnscaledSeconds:
        return Time::UnscaledNow() + Tolerance >= deadline;
    case Kind::Condition:
        return condition();
    case Kind::EndOfFrame:
        // Over whenever it is asked; the timing comes from Scheduler::StepEndOfFrame, which steps
        // the routines that wait for it.
        break;
    }
    return true;
}

Wait NextFrame() {
    return {};
}

Wait Frames(int count) {
    return {.frames = count};
}

Wait Seconds(float seconds) {
    return {.kind = Wait::Kind::Seconds, .deadline = Time::Now() + seconds};
}

Wait UnscaledSeconds(float seconds) {
    return {.kind = Wait::Kind::UnscaledSeconds, .deadline = Time::UnscaledNow() + seconds};
}

Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

Wait Until(Function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

Wait Until(Flag flag) {
    return Until([flag] { return static_cast<bool>(flag); });
}

Wait While(Function<bool()> condition) {
    return Until([condition] { return !condition(); });
}

Wait While(Flag flag) {
    return Until([flag] { return !flag; });
}

} // namespace Engine
