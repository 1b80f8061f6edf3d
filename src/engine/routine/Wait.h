#pragma once

#include "engine/core/Cell.h"
#include "engine/core/Function.h"

namespace Engine {

/// What a routine waits for. Made by the functions below and given to `co_await`.
struct Wait {
    enum class Kind { Frames, Seconds, UnscaledSeconds, Condition, EndOfFrame };

    /// Asked once per step after the routine has suspended.
    bool IsOver();

    Kind kind = Kind::Frames;
    int frames = 1;
    double deadline = 0;
    Function<bool()> condition;
};

[[nodiscard]] Wait NextFrame();

/// No wait at all for a count below 1.
[[nodiscard]] Wait Frames(int count);

/// Follows the time scale. Takes a frame even for 0.
[[nodiscard]] Wait Seconds(float seconds);
[[nodiscard]] Wait UnscaledSeconds(float seconds);

/// Goes on in this frame after the late updates and the layout.
[[nodiscard]] Wait EndOfFrame();

// A condition that is met already costs no frame. It lives in the routine, so it may capture locals by reference.
[[nodiscard]] Wait Until(Function<bool()> condition);
[[nodiscard]] Wait Until(Flag flag);
[[nodiscard]] Wait While(Function<bool()> condition);
[[nodiscard]] Wait While(Flag flag);

} // namespace Engine
