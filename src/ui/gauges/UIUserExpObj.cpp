/*
 * Counts gained experience up while the gauge climbs through the levels. Ready draws the start,
 * Play runs a routine that passes UpdateExpRate a growing share of the gain, and Finish, reached
 * at the end or through Skip, draws the whole gain and reports the end. Befor and Border enclose
 * the shown experience and move only upwards during a count, so Ready has to reset them before the
 * next. `_expDto` and FindBorder must be in place by then.
 */
#include "ui/gauges/UIUserExpObj.h"

#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "ui/gauges/UIGaugeCtrlBase.h"
#include "ui/switches/UIDisplaySwitch.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UIUserExpObj) {
    FIELDS(_gauge, _sec, _minimumSpeed);
    OPTIONAL_FIELDS(_level, _expGain, _exp, _next, _levelUp, _maxDisp);
    METHODS(Skip);
}

void UIUserExpObj::Ready() {
    Befor.reset();
    for (UITextCtrl* text : {&_level, &_expGain, &_exp, &_next}) {
        text->Ready();
    }
    if (_expDto) {
        UpdateExpRate(0);
    }
    if (_maxDisp) {
        _maxDisp->SetSwitch(false);
    }
    // It stays hidden until the delay of Play has passed.
    ComponentEx::SetActiveSafe(_expGain.TextObject(), false);
}

void UIUserExpObj::Play(float delay) {
    if (_expDto) {
        _onAnimationEnd.Clear();
        Thread.Stop();
        Thread = StartRoutine(PlayExpCounter(delay));
    }
}

void UIUserExpObj::Skip() {
    if (Thread && _expDto) {
        Thread.Stop();
        Finish();
    }
}

void UIUserExpObj::UpdateExpRate(float rate) {
    const UserExpDto change = _expDto.value();
    if (!Befor) {
        // The whole part of BeforeRatio is the level: 7.4 starts between the borders of 7 and 8.
        Befor = BorderOf(Math::FloorToInt(change.BeforeRatio));
        Border = BorderOf(Befor->Level + 1);
    }
    const int shown = Math::FloorToInt(static_cast<float>(Gain()) * rate);
    // The borders must move first, since the lines below measure from them. With 120 before, a
    // gain of 50 and a rate of 0.5, the total is 145. Between 100 and 200 that is 45 of 100, a
    // ratio of 0.45.
    ClimbTo(change.BeforeExp + shown);

    const int reached = change.BeforeExp + shown - Befor->BorderExp;
    const int needed = Border.BorderExp - Befor->BorderExp;
    // Two equal borders mark the top level. The gauge is then full, and nothing is divided by 0.
    const bool isTop = needed == 0;
    _expGain.SetText(Format("+{0}", shown));
    _gauge->SetGaugeRatio(isTop ? 1 : static_cast<float>(reached) / static_cast<float>(needed));
    _level.SetText(ToString(Befor->Level));
    _exp.SetText(ToString(reached));
    _next.SetText(isTop ? "-" : ToString(needed));
    if (_maxDisp && _maxDisp->Switch() != isTop) {
        _maxDisp->SetSwitch(isTop);
    }
}

void UIUserExpObj::WhenDestroyed() {
    Super::WhenDestroyed();
    FindBorder = nullptr;
}

Routine UIUserExpObj::PlayExpCounter(float delay) {
    co_await Seconds(delay);
    ComponentEx::SetActiveSafe(_expGain.TextObject(), true);

    int shownLevel = Math::FloorToInt(_expDto.value().BeforeRatio);
    const auto gain = static_cast<float>(Gain());
    // Small gains take `_minimumSpeed` seconds a point. At 0.05, a gain of 10 takes 0.5 seconds,
    // while one of 40 takes `_sec`.
    const float duration = gain == 0 || 1 / gain > _minimumSpeed ? gain * _minimumSpeed : _sec;
    for (float elapsed = 0; elapsed <= 1;) {
        // Without a gain the duration is 0, and the infinite step ends the loop after one pass.
        elapsed += duration > 0 ? Time::Delta() / duration : std::numeric_limits<float>::infinity();
        UpdateExpRate(std::min(elapsed, 1.0f));
        // A frame that passes several levels plays the effect once. Skip bypasses this loop and
        // plays none.
        if (Befor->Level > shownLevel) {
            PlayLevelUp();
            shownLevel = Befor->Level;
        }
        co_await NextFrame();
    }
    Finish();
}

void UIUserExpObj::Finish() {
    UpdateExpRate(1);
    // Cleared before the event, or it would wipe a routine that a listener has started with Play.
    Thread = nullptr;
    FireAnimationEndOnce();
}

ExpBorder UIUserExpObj::BorderOf(int level) const {
    ExpBorder border{.Level = level};
    FindBorder(border);
    return border;
}

// Goes up one level at a time. With the borders 0, 100 and 250 for levels 1 to 3, an `exp` of 260
// takes Befor from 1 to 2 and then to 3. The return at equal borders keeps the loop from counting
// on past the top.
void UIUserExpObj::ClimbTo(int exp) {
    while (Border.Valid() && exp >= Border.BorderExp) {
        const ExpBorder previous = *std::exchange(Befor, Border);
        Border = BorderOf(Border.Level + 1);
        if (Border.BorderExp == Befor->BorderExp) {
            // The table has ended. A border that lay no higher than the one before it was no level at all.
            if (Befor->BorderExp <= previous.BorderExp) {
                Befor->Level = previous.Level;
            }
            return;
        }
    }
}

void UIUserExpObj::PlayLevelUp() {
    if (_levelUp) {
        _levelUp->Play();
        // The callback holds the effect itself, not this object.
        _levelUp->OnAnimationEnd().Add([effect = _levelUp] { ComponentEx::SetActive(effect, false); });
    }
}

} // namespace Tamsel
