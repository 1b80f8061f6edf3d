#pragma once

#include "Prelude.h"

namespace Tamsel {

/// A time limit that counts down by the seconds it is given. It goes on below zero, raising its end on every step,
/// until its owner pauses or re-arms it.
template <class TKey> class CountDownTimer {
public:
    void ReSet(int limit) {
        _limit = _remain = static_cast<float>(limit);
        _isCalledImpendingTimeOnce = false;
    }

    /// One step. True while time remains.
    bool Elapsed(float delta) {
        if (!Valid()) {
            return false;
        }
        if (Pause) {
            return IsPlaying();
        }
        _remain -= delta;
        OnCountUpdate(this);
        if (IsPlaying()) {
            return true;
        }
        OnCountUpdate(nullptr);
        OnCountEnd();
        if (!std::exchange(_isCalledImpendingTimeOnce, true)) {
            ImpendingTimeOnce();
        }
        return IsPlaying();
    }

    float Limit() const { return _limit; }
    bool Valid() const { return _limit > 0; }
    bool IsPlaying() const { return _remain > 0; }
    float RemainSec() const { return Valid() ? _remain : 0; }
    float RemainRatio() const { return Valid() ? _remain / _limit : 0; }

    /// The first time it runs out after a ReSet.
    Event<> ImpendingTimeOnce;

    /// Every step, and then once more with null on a step that ends without time left.
    Event<const CountDownTimer*> OnCountUpdate;
    Event<> OnCountEnd;

    TKey Key{};
    bool Pause = false;

    /// Counts even while its master is paused or not updated.
    bool Force = false;

private:
    bool _isCalledImpendingTimeOnce = false;
    float _limit = 0;
    float _remain = 0;
};

/// Keeps one CountDownTimer per key and steps them together.
template <class TKey> class CountDownTimerMaster {
public:
    /// The timer of that key, made if there is none yet.
    std::shared_ptr<CountDownTimer<TKey>> CreateCountDownTimer(TKey key) {
        for (const auto& timer : _timers) {
            if (timer->Key == key) {
                return timer;
            }
        }
        _timers.push_back(std::make_shared<CountDownTimer<TKey>>());
        _timers.back()->Key = key;
        return _timers.back();
    }

    void Elapsed(bool updated, float delta) {
        // By index: a timer that a listener creates is stepped in the same walk.
        for (size_t index = 0; index < _timers.size(); ++index) {
            if ((updated && !Pause) || _timers[index]->Force) {
                _timers[index]->Elapsed(delta);
            }
        }
    }

    bool Pause = false;

private:
    std::vector<std::shared_ptr<CountDownTimer<TKey>>> _timers;
};

} // namespace Tamsel
