/*
 * Keeps a list of timers, each a Wait paired with an action. StartTimer adds to the list and hands
 * back a Subscription to the same object, through which the caller can end it. StepTimers fires
 * those whose wait is over and then drops the ended ones.
 */
#include "engine/routine/Timers.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/routine/Wait.h"

namespace Engine {
namespace {

struct Timer : SubscriptionState {
    Wait wait;
    Function<Wait()> nextWait; ///< Empty for a timer that fires once.
    Action<> action;
    int startFrame = Time::FrameCount();

    // The start frame is tested before IsOver, which counts down. Stepped once a frame,
    // EveryFrames(3) set up in frame 10 counts 2, 1, 0 in frames 11 to 13, fires in 13 and next in
    // 16.
    void Step() {
        if (!IsActive() || startFrame == Time::FrameCount() || !wait.IsOver()) {
            return;
        }
        // The next deadline counts from now, not from the old one: an EverySeconds(1) that fires
        // at 1.02 is next due at 2.02.
        if (nextWait) {
            wait = nextWait();
        } else {
            disposed = true;
        }
        try {
            action();
        } catch (...) {
            disposed = true;
            Log::CurrentException("timer");
        }
    }
};

PerRun<std::vector<std::shared_ptr<Timer>>> timers;

Subscription StartTimer(Wait wait, Action<> action, Function<Wait()> nextWait = {}) {
    const auto timer = std::make_shared<Timer>();
    timer->wait = std::move(wait);
    timer->nextWait = std::move(nextWait);
    timer->action = std::move(action);
    timers->push_back(timer);
    return Subscription(timer);
}

} // namespace

Subscription AfterSeconds(float seconds, Action<> action) {
    return StartTimer(Seconds(seconds), std::move(action));
}

Subscription AfterUnscaledSeconds(float seconds, Action<> action) {
    return StartTimer(UnscaledSeconds(seconds), std::move(action));
}

Subscription AfterFrames(int frames, Action<> action) {
    return StartTimer(Frames(frames), std::move(action));
}

Subscription EverySeconds(float seconds, Action<> action) {
    return StartTimer(Seconds(seconds), std::move(action), [seconds] { return Seconds(seconds); });
}

Subscription EveryFrames(int frames, Action<> action) {
    return StartTimer(Frames(frames), std::move(action), [frames] { return Frames(frames); });
}

// With 0.5 s, a call at 10.0 passes, one at 10.3 is dropped and one at 10.5 passes. Dropped calls
// do not move _lastPass.
bool Throttle::TryPass() {
    if (_lastPass && Time::UnscaledNow() - *_lastPass < _seconds) {
        return false;
    }
    _lastPass = Time::UnscaledNow();
    return true;
}

Action<> ThrottleFirst(float seconds, Action<> action) {
    return [throttle = Throttle(seconds), action]() mutable {
        if (throttle.TryPass()) {
            action();
        }
    };
}

void StepTimers() {
    auto& all = *timers;
    // The size is read anew each time, since an action may add timers; their start frame makes
    // Step skip them in this pass.
    for (size_t index = 0; index < all.size(); ++index) {
        all[index]->Step();
    }
    // Released only after the list is whole again: a captured object's destructor may start a timer.
    std::vector<std::shared_ptr<Timer>> ended;
    std::erase_if(all, [&](const auto& timer) { return !timer->IsActive() && (ended.push_back(timer), true); });
}

} // namespace Engine
