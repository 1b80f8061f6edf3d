/*
 * Turns changes of hit points into moves of two gauges. A joined range reports to OnJointHPChange,
 * and BeginMoveHP picks a heal or a hit. Either one sets both gauges and then gives the move
 * module the trailing gauge as `_src` and the leading one as `_dst`. UpdateMove brings the first
 * to the second after a short delay.
 */
#include "ui/gauges/UIHPBar.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "util/containers/ScoreValues.h"

namespace Tamsel {

namespace {

constexpr float DelayTimeSec = 0.2f;

} // namespace

DESCRIBE(UIHPBar) {
    FIELDS(_hpGauge, _colorHeal, _colorDamage, _moveModule);
    OPTIONAL_FIELDS(_hpGaugeBackGround, _hpPopAncher);
}

float UIHPBar::hpGauge() const {
    return _hpGauge ? _hpGauge->GaugeRatio() : 0;
}

void UIHPBar::SetHpGauge(float ratio) {
    if (_hpGauge) {
        _hpGauge->SetGaugeRatio(ratio);
    }
}

float UIHPBar::hpBack() const {
    return _hpGaugeBackGround ? _hpGaugeBackGround->GaugeRatio() : 0;
}

void UIHPBar::SetHpBack(float ratio) {
    if (_hpGaugeBackGround) {
        _hpGaugeBackGround->SetGaugeRatio(ratio);
    }
}

void UIHPBar::SetMainColor(Color color) {
    _hpGauge->SetColor(color);
}

void UIHPBar::JointHPScore(Battle::ScoreIntRange& hp) {
    // The earlier range is left first, so that only one drives the bar.
    UnjointHPScore();
    _hpScore = &hp;
    _joint = hp.OnChangeCallBack.Add(this, &UIHPBar::OnJointHPChange);
}

void UIHPBar::UnjointHPScore() {
    _joint.Dispose();
    _hpScore = nullptr;
}

void UIHPBar::SetHP(const Battle::ScoreIntRange& hp) {
    ShowAtRest(hp.Ratio());
}

void UIHPBar::UpdateMove() {
    // While the bar is hidden its move stands still, and goes on from there once it is shown.
    if (!LockMoving && _hpScore && Owner().ActiveInHierarchy()) {
        _moveModule.Update(Time::Delta());
    }
}

void UIHPBar::SetLock(bool on) {
    LockMoving = on;
    if (on) {
        _moveModule.Finish();
        OnUpdateHPDisplay();
    }
}

// During a move this is the trailing gauge. If a hit from 1 to 0.6 has brought it to 0.8 and the
// next goes to 0.5, the new move runs from 0.8 to 0.5 without a jump.
float UIHPBar::GetPreHPRatio() const {
    return _moveModule._src ? _moveModule._src->GaugeRatio() : hpGauge();
}

void UIHPBar::BeginMoveHP(float src, float dst) {
    if (!_hpScore) {
        return;
    }
    if (src != dst) {
        src < dst ? ReadyHeal(src, dst) : ReadyDamage(src, dst);
        OnUpdateHPDisplay();
    } else if (IsPlaying()) {
        // The change has undone the move that was pending.
        _moveModule.Finish();
        ShowAtRest(dst);
    }
}

void UIHPBar::ReadyHeal(float src, float dst) {
    if (_hpScore) {
        // A heal from 0 without DispRebarth keeps the back gauge invisible, and only the front one
        // is seen to rise.
        SetBackColor(src > 0 || DispRebarth ? _colorHeal : Color::Clear);
        // Without a back gauge there is nothing to follow.
        SetHpGauge(_hpGaugeBackGround ? src : dst);
        SetHpBack(dst);
        _moveModule.Ready(_hpGauge, _hpGaugeBackGround, DelayTimeSec);
    }
}

void UIHPBar::ReadyDamage(float src, float dst) {
    if (_hpScore) {
        SetBackColor(_colorDamage);
        SetHpBack(src);
        SetHpGauge(dst);
        _moveModule.Ready(_hpGaugeBackGround, _hpGauge, DelayTimeSec);
    }
}

void UIHPBar::OnJointHPChange(const Battle::ScoreIntRange& hp, int) {
    BeginMoveHP(GetPreHPRatio(), hp.Ratio());
}

void UIHPBar::ShowAtRest(float ratio) {
    SetHpGauge(ratio);
    SetHpBack(ratio);
    OnUpdateHPDisplay();
}

void UIHPBar::SetBackColor(Color color) {
    if (_hpGaugeBackGround) {
        _hpGaugeBackGround->SetColor(color);
    }
}

void UIHPBar::HPmoveModule::Ready(Ref<IGaugeCtrlBase> src, Ref<IGaugeCtrlBase> dst, float delay) {
    _src = std::move(src);
    _dst = std::move(dst);
    _delay = delay;
    _time = _Limit;
}

void UIHPBar::HPmoveModule::Update(float delta) {
    if (!Playing()) {
        return;
    }
    if (_delay > 0) {
        // The frame that uses up the delay does not move the gauge yet, and its surplus is not
        // carried over.
        _delay -= delta;
        return;
    }
    // The time is reduced before the share is taken. With 0.5 seconds and frames of 0.1 the shares
    // of the remaining gap are 1/4, 1/3, 1/2 and 1, which makes even steps.
    _time -= delta;
    if (!Playing()) {
        Finish();
    } else if (_src && _dst) {
        // The share is clamped, since the last step may be longer than the time that is left.
        _src->SetGaugeRatio(Math::Lerp(_src->GaugeRatio(), _dst->GaugeRatio(), delta / _time));
    }
}

// Everything but `_Limit` is reset. With `_src` gone, GetPreHPRatio reads the front gauge again.
void UIHPBar::HPmoveModule::Finish() {
    if (_src && _dst) {
        _src->SetGaugeRatio(_dst->GaugeRatio());
    }
    *this = {._Limit = _Limit};
}

} // namespace Tamsel
