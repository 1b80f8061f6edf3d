/*
 * Drives the overlay shown during a fever. PlayIn, PlayTimer and PlayOut move it through three
 * animator states, while the timer and mana callbacks write the numbers, the dial and the gauge.
 * Init has to run before a mana total can be announced, because it builds the table of round
 * numbers, and a number missing from that table stays silent.
 */
#include "battle/presentation/fever/FeverUI.h"

#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/counters/UITMPNumberCtrl.h"
#include "util/flow/CountDownTimer.h"

#include <cmath>

namespace Tamsel::Battle::Presentation {

DESCRIBE(FeverUI) {
    // An overlay may leave out any of its parts; what it lacks is not shown.
    OPTIONAL_FIELDS(_timer, _timerS, _mana, _arrow, _gauge, _timeFormat, _timeFormatS, _niceRoundNumbers);
    type.States({"In", "Time", "Out"});
}

void FeverUI::Init() {
    OnUpdateMana(0);
    _niceRoundNumberflags.clear();
    for (const RoundNumber& round : _niceRoundNumbers) {
        _niceRoundNumberflags.try_emplace(round.Number, false);
    }
}

void FeverUI::PlayIn() {
    if (const Ref<Animator> animator = RefAnimator()) {
        animator->SetSpeed(1);
    }
    Play("In");
}

void FeverUI::PlayTimer(float sec) {
    if (const Ref<Animator> animator = RefAnimator()) {
        // The state lasts one second at speed 1, so 10 s gives speed 0.1. Zero or less falls back
        // to 1 instead of being divided by.
        animator->SetSpeed(sec > 0 ? 1 / sec : 1);
    }
    Play("Time");
}

void FeverUI::PlayOut() {
    if (const Ref<Animator> animator = RefAnimator()) {
        animator->SetSpeed(1);
    }
    Play("Out");
}

void FeverUI::OnUpdateTimer(const FeverCountDown* countdown) {
    if (!countdown) {
        return;
    }
    RemainRaio(countdown->RemainRatio());
    ShowTime(static_cast<int>(std::ceil(countdown->RemainSec() * 100)));
}

void FeverUI::ShowTime(int hundredths) {
    if (!_timer) {
        return;
    }
    // 1000 gives 999: 9 for the large text, 9 and 9 for the small digits. The clamp keeps an input
    // of 0 from going negative.
    const int shown = std::max(hundredths - 1, 0);
    _timer->SetText(Format(_timeFormat, shown / 100));
    if (_timerS) {
        _timerS->SetText(Format(_timeFormatS, (shown / 10) % 10, shown % 10));
    }
}

void FeverUI::RemainRaio(float value) {
    if (_arrow) {
        _arrow->SetLocalEulerAngles({0, 0, value * 360});
    }
    if (_gauge) {
        _gauge->SetFillAmount(value);
    }
}

void FeverUI::OnUpdateMana(int i) {
    if (_mana) {
        _mana->SetNumber(i);
    }
    for (const RoundNumber& round : _niceRoundNumbers) {
        const auto flag = _niceRoundNumberflags.find(round.Number);
        // Strictly above: a round number of 100 speaks at 101, not at 100, and its flag keeps
        // later totals from repeating it. Entries with the same Number share the flag, so only the
        // first of them speaks.
        if (round.Number < i && flag != _niceRoundNumberflags.end() && !flag->second) {
            BattleVoice::PlayRotation(round.Voice);
            flag->second = true;
        }
    }
}

} // namespace Tamsel::Battle::Presentation
