#pragma once

#include "engine/core/Event.h"

#include <optional>

namespace Engine {

// Callbacks on time and on frames. They run after the routines, never in the frame that set them up, and go on until
// their subscription ends; tie it to an owner with UntilDestroyed or Component::UntilDisabled.

/// Once, after that much scaled time.
Subscription AfterSeconds(float seconds, Action<> action);
Subscription AfterUnscaledSeconds(float seconds, Action<> action);
Subscription AfterFrames(int frames, Action<> action);

Subscription EverySeconds(float seconds, Action<> action);
Subscription EveryFrames(int frames, Action<> action);

/// Calls `changed` with what `read` gives, at once and then in each frame in which it differs from the last.
template <class Read, class Changed> Subscription WatchValue(Read read, Changed changed) {
    auto last = read();
    changed(last);
    return EveryFrames(1, [read, changed, last]() mutable {
        if (auto now = read(); !(now == last)) {
            last = std::move(now);
            changed(last);
        }
    });
}

/// Lets the first call through and then drops calls for a while, by unscaled time.
class Throttle {
public:
    explicit Throttle(float seconds) : _seconds(seconds) {}

    bool TryPass();

private:
    float _seconds;
    std::optional<double> _lastPass;
};

/// `action` behind a Throttle of its own.
Action<> ThrottleFirst(float seconds, Action<> action);

/// Fires the timers that are due. For the runtime only.
void StepTimers();

} // namespace Engine
