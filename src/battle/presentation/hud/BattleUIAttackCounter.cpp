/*
 * Shows a number that moves to its target over a set time. AttackCount stores the target and the
 * time, and a single Roll routine reads both anew each frame, so a call during a roll redirects it
 * instead of starting a second one. SetCount and Clear stop that routine, which would otherwise
 * overwrite their value. The count-down writes its sprite digits directly, without rolling.
 */
#include "battle/presentation/hud/BattleUIAttackCounter.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "util/text/NumberTexts.h"

#include <cmath>

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUIAttackCounter) {
    FIELDS(_counterText);
}

DESCRIBE(BattleUIUpperAttackCountDown) {
    OPTIONAL_FIELDS(_counter);
    type.States({"In", "Out"});
}

DESCRIBE(BattleUIDamagePanel) {}

namespace {
// Rounds up, so a roll from 0 shows 1 as soon as it moves.
int WholeOf(float value) {
    return static_cast<int>(std::ceil(value));
}
} // namespace

PopNumberTextCtrl& BattleUIAttackCounter::Writer() {
    if (!_popTextCtrl) {
        _popTextCtrl.emplace(_counterText);
    }
    return *_popTextCtrl;
}

void BattleUIAttackCounter::SetDisplayNumber(int num) {
    // Zero and below blank the text instead of popping a 0.
    if (num < 1) {
        _counterText->SetText("");
        return;
    }
    Writer().SetNumber(num, Owner());
}

void BattleUIAttackCounter::AttackCount(int count, float time) {
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    if (_viewCount == static_cast<float>(count)) {
        SetCount(count);
        return;
    }
    _dstCount = count;
    _time = std::max(_time, time);
    if (!_coroutine) {
        _coroutine = RoutineHandle(StartRoutine(Roll()));
    }
}

Routine BattleUIAttackCounter::Roll() {
    SetDisplayNumber(WholeOf(_viewCount));
    co_await NextFrame();
    while (_time > 0) {
        const int before = WholeOf(_viewCount);
        const float delta = Time::Delta();
        _time -= delta;
        if (_time > 0) {
            // Spreads the remaining distance over the time left: from 0 to 90 with 1 s to go and a
            // frame of 0.1 s, 0.9 s remain and the step is 90 / 0.9 * 0.1 = 10.
            _viewCount += (static_cast<float>(_dstCount) - _viewCount) / _time * delta;
        } else {
            _viewCount = static_cast<float>(_dstCount);
        }
        if (WholeOf(_viewCount) != before) {
            if (!IsPlaying()) {
                Play();
            }
            SetDisplayNumber(WholeOf(_viewCount));
        }
        co_await NextFrame();
    }
    SetDisplayNumber(_dstCount);
    _viewCount = static_cast<float>(_dstCount);
    // Tells AttackCount that the next roll needs a new routine.
    _coroutine = nullptr;
}

void BattleUIAttackCounter::SetCount(int count) {
    _dstCount = count;
    _coroutine.Stop();
    _viewCount = static_cast<float>(count);
    SetDisplayNumber(count);
}

void BattleUIAttackCounter::Clear() {
    _coroutine.Stop();
    _counterText->SetText("");
    _viewCount = 0;
    _time = 0;
    _dstCount = 0;
}

void BattleUIUpperAttackCountDown::SetCount(int count) {
    if (!_counter) {
        return;
    }
    _counter->SetText(count == 0 ? std::string() : SpriteStringNum::ConvertSpriteStringNum(count));
}

} // namespace Tamsel::Battle::Presentation
