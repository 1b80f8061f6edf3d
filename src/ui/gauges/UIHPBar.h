#pragma once

#include "ui/gauges/UIGaugeCtrlBase.h"

namespace Tamsel {

namespace Battle {
class ScoreIntRange;
}

/// Follows a unit's hit points with two stacked gauges. A hit drops the front one at once and lets the back one trail;
/// a heal raises the back one at once and lets the front one follow. It moves only when the battle calls UpdateMove.
class UIHPBar : public Component {
    DESCRIBED(UIHPBar, Component);

public:
    bool LockMoving = false;
    /// Whether a heal from 0 shows the heal colour.
    bool DispRebarth = true;

    // The ratios of the front and of the back gauge.
    float hpGauge() const;
    void SetHpGauge(float ratio);
    float hpBack() const;
    void SetHpBack(float ratio);
    void SetMainColor(Color color);
    /// Where numbers pop up.
    const Ref<Node>& HpPopAncher() const { return _hpPopAncher; }

    /// From now on every change of `hp` moves the bar.
    void JointHPScore(Battle::ScoreIntRange& hp);
    void UnjointHPScore();
    /// Null unless it is joined to a range that still reports to it.
    Battle::ScoreIntRange* HPScore() const { return _joint.IsActive() ? _hpScore : nullptr; }
    /// Shows the range as it is, without a move.
    void SetHP(const Battle::ScoreIntRange& hp);

    /// Also while a move waits to begin.
    bool IsPlaying() const { return _moveModule.Playing(); }
    /// Moves on by this frame's time.
    void UpdateMove();
    /// Locking ends a move at once.
    void SetLock(bool on);
    /// Where the next move starts from.
    float GetPreHPRatio() const;
    void BeginMoveHP(float src, float dst);
    void ReadyHeal(float src, float dst);
    void ReadyDamage(float src, float dst);

protected:
    /// The gauges have changed.
    virtual void OnUpdateHPDisplay() = 0;

private:
    /// Brings one gauge to the ratio of another.
    struct HPmoveModule {
        bool Playing() const { return _time > 0; }
        void Ready(Ref<IGaugeCtrlBase> src, Ref<IGaugeCtrlBase> dst, float delay);
        void Update(float delta);
        void Finish();

        /// The seconds that a move takes.
        float _Limit = 0.5f;
        Ref<IGaugeCtrlBase> _src;
        Ref<IGaugeCtrlBase> _dst;
        float _delay = 0;
        float _time = 0;

        RECORD(HPmoveModule, _Limit);
    };

    void OnJointHPChange(const Battle::ScoreIntRange& hp, int add);
    void ShowAtRest(float ratio);
    void SetBackColor(Color color);

    Ref<UIGaugeCtrlBase> _hpGauge;
    Ref<UIGaugeCtrlBase> _hpGaugeBackGround;
    Color _colorHeal = Color::Green;
    Color _colorDamage = Color::Red;
    HPmoveModule _moveModule;
    Ref<Node> _hpPopAncher;

    /// Handed out only while `_joint` is active, which ends with the range.
    Battle::ScoreIntRange* _hpScore = nullptr;
    Subscription _joint;
};

} // namespace Tamsel
