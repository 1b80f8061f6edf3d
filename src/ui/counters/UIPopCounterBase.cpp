/*
 * Counts a shown value up to a total over _time seconds. SetTotal sets the speed, EachFrame
 * advances the counter and reports when its whole number changes, and a speed of 0 marks arrival.
 * SetFinish only raises a flag, on which EachFrame acts after arrival.
 */
#include "ui/counters/UIPopCounterBase.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {

namespace {

/// Totals that arrive this close together pop once.
constexpr int PopLockFrames = 2;

} // namespace

DESCRIBE(UIPopCounterBase) {
    FIELDS(_anime, _time);
    type.States("_anime", {"Pop", "Finish"});
}

void UIPopCounterBase::Add(int num) {
    if (num > 0) {
        SetTotal(_total + num);
    }
}

void UIPopCounterBase::SetTotal(int total) {
    // A total that comes after SetFinish calls the finish off and counts up from 0.
    if (std::exchange(_finish, false)) {
        Clear();
    }
    Owner().SetActive(true);
    _total = total;
    if (!_playLock) {
        Pop();
    }
    // From 20 shown to a total of 50 in 1 second gives 30 a second. Each new total gets the full
    // _time again.
    _speed = (static_cast<float>(_total) - _counter) / _time;
    OnUpdateCounter(Math::ToInt(_counter));
}

void UIPopCounterBase::Clear() {
    _total = 0;
    _counter = 0;
    _playLock = false;
}

void UIPopCounterBase::EachFrame() {
    if (_finish && !IsPoping()) {
        Finish();
        return;
    }
    const int before = Math::ToInt(_counter);
    _counter += Time::Delta() * _speed;
    if (_counter >= static_cast<float>(_total)) {
        _counter = static_cast<float>(_total);
        _speed = 0;
    }
    if (const int now = Math::ToInt(_counter); now != before) {
        OnUpdateCounter(now);
    }
}

void UIPopCounterBase::Pop() {
    if (_anime) {
        _anime->Play("Pop");
    }
    _playLock = true;
    AfterFrames(PopLockFrames, Bind(this, [this] { _playLock = false; }));
}

void UIPopCounterBase::Finish() {
    Clear();
    // Lowering the flag keeps the next frame from finishing again.
    _finish = false;
    _anime->Play("Finish");
    OnFinish();
    _anime->OnAnimationEnd().Set(Bind(this, [this] { Owner().SetActive(false); }));
}

} // namespace Tamsel
