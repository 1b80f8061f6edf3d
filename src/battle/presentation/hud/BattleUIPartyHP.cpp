/*
 * Shows a member's HP as two bars, and the state of its main skill. A hit moves the front bar at
 * once in OnUpdateHP, while UpdateHp has to be called each frame to bring the back bar down after
 * it. The skill part follows two score ranges after Joint and keeps its charged, locked, dead and
 * turn flags apart, combining them only when it sets the switches.
 */
#include "battle/presentation/hud/BattleUIPartyHP.h"

#include "battle/core/settings/BattleSetting.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/text/MainTexts.h"
#include "ui/gauges/UIGaugeCtrlBase.h"
#include "ui/switches/UIDisplaySwitch.h"
#include "util/containers/ScoreValues.h"

namespace Tamsel::Battle::Presentation {

namespace {
constexpr float DefaultDangerRatio = 0.2f;
constexpr float BackAlpha = 0.6f;
} // namespace

DESCRIBE(BattleUIPartyHP) {
    FIELDS(_main, _back);
    OPTIONAL_FIELDS(_moveSpeed, _damageDelay, _dangerObj, _mainColor, _dangerColor);
}

DESCRIBE(BattleUIPartyMemberSKill) {
    FIELDS(_onSwitch, _lockSwitch);
    OPTIONAL_FIELDS(_cdText, _dispUseable, _skillOnEff);
}

float BattleUIPartyHP::MainRatio() const {
    return _main->GaugeRatio();
}

float BattleUIPartyHP::BackRatio() const {
    return _back->GaugeRatio();
}

float BattleUIPartyHP::Dhpratio() {
    // Read on first use and then kept; 0 or less means not read yet. The fallback is kept too, so
    // a setting that appears later is not picked up.
    if (_dhpratio <= 0) {
        const Ref<BattleSetting> setting = BattleSetting::Instance();
        _dhpratio = setting ? setting->DangerHPRatio : DefaultDangerRatio;
    }
    return _dhpratio;
}

void BattleUIPartyHP::OnUpdateHP(const ScoreIntRange& range, int add) {
    const float ratio = range.Ratio();
    if (add < 0) {
        // The back bar takes the front's old ratio before the front moves. With the default
        // values, a drop from 0.8 to 0.5 leaves it at 0.8 for 0.2 s, then closes the gap in 0.6 s.
        _back->SetGaugeRatio(_main->GaugeRatio());
        _main->SetGaugeRatio(ratio);
        _delay = _damageDelay;
    } else {
        _back->SetGaugeRatio(ratio);
        _main->SetGaugeRatio(ratio);
    }
    SetColors(ratio);
}

void BattleUIPartyHP::SetColors(float ratio) {
    // At 0 the colours and the face stay as last set, and OnDanger is not called.
    if (ratio <= 0) {
        if (_dangerObj) {
            _dangerObj->SetActive(false);
        }
        return;
    }
    const bool danger = ratio <= Dhpratio();
    _main->SetColor(danger ? _dangerColor : _mainColor);
    if (_dangerObj) {
        _dangerObj->SetActive(danger);
    }
    if (OnDanger) {
        OnDanger(danger);
    }
    Color back = _dangerColor;
    back.a = BackAlpha;
    _back->SetColor(back);
}

void BattleUIPartyHP::UpdateHp(float delta) {
    const float front = _main->GaugeRatio();
    if (_back->GaugeRatio() <= front) {
        return;
    }
    // The frame that uses up the delay does not move the bar yet.
    if (_delay > 0) {
        _delay -= delta;
        return;
    }
    const float step = _moveSpeed * delta;
    const float gap = _back->GaugeRatio() - front;
    // A last step larger than the gap lands on the front bar instead of passing it.
    _back->SetGaugeRatio(gap <= step ? front : _back->GaugeRatio() - step);
}

void BattleUIPartyMemberSKill::Joint(ScoreIntRange& coolDown, ScoreIntRange& hp) {
    OnSkillChange(coolDown, 0);
    _coolDown.Dispose();
    _hp.Dispose();
    _coolDown = coolDown.OnChangeCallBack.Add(this, &Self::OnSkillChange);
    _hp = hp.OnChangeCallBack.Add(this, &Self::OnHPMove);
}

void BattleUIPartyMemberSKill::OnSkillChange(const ScoreIntRange& range, int) {
    const float ratio = range.Ratio();
    SetSkillRatio(ratio);
    if (_cdText && ratio < 1) {
        // A member without a skill, whose cool-down has no length, would say "Skill in 0" for ever; it says nothing.
        const bool hasSkill = range.Max() > 0;
        // The range counts up, so Max 5 with Value 2 shows 3 remaining.
        _cdText->SetText(hasSkill ? Format(MainTexts::GetCommonTxt("RemainCD"), range.Max() - range.Value())
                                  : std::string());
    }
}

void BattleUIPartyMemberSKill::SetSkillRatio(float value) {
    _lockSwitch->SetSwitch(_skillLock || _dead);
    // Death is left out of the charge: a member that falls keeps it without raising Sync, and
    // OnHPMove can light the switch again on revival.
    const bool charged = !_skillLock && value >= 1;
    _onSwitch->SetSwitch(charged && !_dead);
    if (charged != _skillOn) {
        _skillOn = charged;
        Sync(charged);
    }
}

void BattleUIPartyMemberSKill::SetSkillLock(bool value) {
    if (value == _skillLock) {
        return;
    }
    // _skillOn is not changed here, so locking by itself raises no Sync.
    _skillLock = value;
    _lockSwitch->SetSwitch(value || _dead);
    _onSwitch->SetSwitch(!value && _skillOn && !_dead);
}

void BattleUIPartyMemberSKill::OnHPMove(const ScoreIntRange& range, int) {
    const bool dead = range.Value() < 1;
    if (dead == _dead) {
        return;
    }
    _dead = dead;
    _lockSwitch->SetSwitch(_skillLock || _dead);
    _onSwitch->SetSwitch(!_skillLock && !_dead && _skillOn);
    ShowAct();
}

void BattleUIPartyMemberSKill::OnActChange(int act) {
    _actOn = act == 0;
    ShowAct();
}

void BattleUIPartyMemberSKill::ShowAct() {
    if (_dispUseable) {
        _dispUseable->SetSwitch(_actOn);
    }
    // The switch above follows the turn alone; the effect also needs a charged skill and a living
    // member.
    if (_skillOnEff) {
        _skillOnEff->SetActive(_actOn && _skillOn && !_dead);
    }
}

} // namespace Tamsel::Battle::Presentation
