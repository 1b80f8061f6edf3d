/*
 * Calls a stored handler at the moments an effect hits. The timed notifiers start a counting
 * routine when enabled and stop it when disabled; disabling also drops the handler, so it has to
 * be set again for each use.
 */
#include "util/playback/EffectHitNotifier.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(EffectHitNotifier) {}

DESCRIBE(EffectHitAnimationKeyNotifier) {
    METHODS(OnReceveHit);
}

DESCRIBE(EffectHitSecNotifier) {
    FIELDS(_hitSecond);
}

DESCRIBE(EffectHitsSecNotifier) {
    FIELDS(_hitSeconds);
}

void EffectHitNotifier::RaiseHit() {
    if (_onHit) {
        _onHit();
    }
}

void EffectHitSecNotifier::WhenEnabled() {
    _thread.Stop();
    _thread = RoutineHandle(StartRoutine(Count()));
}

void EffectHitSecNotifier::WhenDisabled() {
    _thread.Stop();
    _thread = nullptr;
    _onHit = nullptr;
}

Routine EffectHitSecNotifier::Count() {
    float remaining = _hitSecond;
    while (true) {
        remaining -= Time::Delta();
        if (remaining <= 0) {
            break;
        }
        co_await NextFrame();
    }
    // Cleared before the handler runs, so Counting() is already false when the handler asks.
    _thread = nullptr;
    RaiseHit();
}

void EffectHitsSecNotifier::WhenEnabled() {
    _thread.Stop();
    _thread = RoutineHandle(StartRoutine(Count()));
}

void EffectHitsSecNotifier::WhenDisabled() {
    _thread.Stop();
    _thread = nullptr;
    _onHit = nullptr;
}

Routine EffectHitsSecNotifier::Count() {
    size_t index = 0;
    float elapsed = 0;
    while (index < _hitSeconds.size()) {
        elapsed += Time::Delta();
        // Times are taken in stored order and one per frame: with 0.1 and 0.1 the second hit comes
        // a frame after the first.
        if (elapsed >= _hitSeconds[index]) {
            ++index;
            RaiseHit();
        }
        co_await NextFrame();
    }
    _thread = nullptr;
}

} // namespace Tamsel::Battle::Presentation
