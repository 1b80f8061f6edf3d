/*
 * Drives the fever gauge with its percentage, full mark and button, plus the fever countdown text
 * and a bar with an edge effect. Init wires the tap and leaves the button locked; EnableButton and
 * DisableButton then open and close it. Fever works apart from them: it moves the gauge and does
 * not change whether the button can be tapped.
 */
#include "battle/presentation/hud/BattleUIFerverButton.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/buttons/Refusal.h"
#include "ui/gauges/UIGaugeEffectCtrl.h"
#include "util/playback/PlayModuleSyncShot.h"

#include <cmath>

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUIFerverButton) {
    FIELDS(_gaugeUI, _btnFever, _inFeverDir);
    OPTIONAL_FIELDS(_fullGaugeObj, _parcent);
}

DESCRIBE(BattleUIFerverTimer) {
    FIELDS(_number);
    OPTIONAL_FIELDS(_limitTime);
}

DESCRIBE(BattleUIFeverGauge) {
    OPTIONAL_FIELDS(_effect);
}

void BattleUIFerverButton::Init() {
    _btnFever.SetEnable(false);
    _btnFever.SetListener(Bind(this, &Self::OnFeverButton));
    // The fever is asked for by the turn's first member only, with the gauge full: otherwise a tap says no.
    _refused = Refusal::SoundWhenLocked(_btnFever);
}

bool BattleUIFerverButton::InFeverMode() {
    const auto manager = BattleManager::Instance();
    return manager && manager->Mode().IsFever();
}

void BattleUIFerverButton::Fever(float rate) {
    const float value = std::min(rate, 1.0f);
    // Read before the gauge moves, since the animations depend on crossing 1: going from 0.9 to
    // 1.2 clamps to 1 and plays FeverFull, and a repeat at 1 plays nothing.
    const float old = _gaugeUI->GaugeRatio();
    _gaugeUI->SetGaugeRatio(value);
    if (_parcent) {
        // The cast truncates, so 0.999 shows 99%.
        _parcent->SetText(Format("{0}%", static_cast<int>(value * 100)));
    }
    if (_fullGaugeObj) {
        _fullGaugeObj->SetActive(value == 1 && !InFeverMode());
    }
    if (value == 1 && old != value) {
        _inFeverDir->Play("FeverFull");
        BattleVoice::PlayOther(VoiceAssets::VOICE::V068);
    } else if (value < 1 && old >= 1) {
        _inFeverDir->Play("FeverLack");
    }
}

void BattleUIFerverButton::EnableButton() {
    _inFeverDir->Play("FeverIn");
    _btnFever.SetEnable(true);
}

void BattleUIFerverButton::DisableButton() {
    // The guard keeps FeverOut from playing for a button that is already locked.
    if (!_btnFever.Enable()) {
        return;
    }
    _inFeverDir->Play("FeverOut");
    _btnFever.SetEnable(false);
}

void BattleUIFerverButton::OnFeverButton() {
    if (OnFeverButtonCallback) {
        OnFeverButtonCallback();
    }
}

void BattleUIFerverTimer::CountDown(float seconds) {
    // Rounding up shows 2.1 seconds as 3, so 0 does not appear while time is left.
    _number->SetText(Format("{0}", static_cast<int>(std::ceil(seconds))));
}

void BattleUIFeverGauge::SetGaugeRatio(float ratio) {
    UIBarImageCtrl::SetGaugeRatio(ratio);
    if (_effect) {
        // The ends are pinned to exactly 0 and 1; in between, Amount() is read after the base call
        // has set the bar.
        _effect->SetRatio(ratio <= 0 ? 0.0f : ratio >= 1 ? 1.0f : Amount());
    }
}

} // namespace Tamsel::Battle::Presentation
