#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class UIDisplaySwitch;
class UIDisplaySwitchSimple;
class UIGaugeCtrlBase;
} // namespace Tamsel

namespace Tamsel::Battle {
class ScoreIntRange;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Presentation {

/// A member's hit points: the front bar jumps, the back bar trails after a hit. At or below the danger ratio the bar
/// turns to the danger colour and tells the icon, which then shows the member's danger face.
class BattleUIPartyHP final : public Component {
    DESCRIBED(BattleUIPartyHP, Component);

public:
    /// Hit points changed by add; 0 for the first showing.
    void OnUpdateHP(const ScoreIntRange& range, int add);
    /// The back bar's step for this frame.
    void UpdateHp(float delta);
    float Dhpratio();

    Action<bool> OnDanger;

    float MainRatio() const;
    float BackRatio() const;

private:
    void WhenDestroyed() override { OnDanger = {}; }
    void SetColors(float ratio);

    Ref<UIGaugeCtrlBase> _main;
    Ref<UIGaugeCtrlBase> _back;
    float _moveSpeed = 0.5f;
    float _damageDelay = 0.2f;
    Ref<Node> _dangerObj;
    Color _mainColor = Color::Green;
    Color _dangerColor = Color::Red;
    float _delay = 0;
    float _dhpratio = 0;
};

/// Whether a member's main skill is charged, locked, or out of reach because the member is down, and whether it may
/// be used just now: only before the member acting has spent a tap of its turn.
class BattleUIPartyMemberSKill final : public Component {
    DESCRIBED(BattleUIPartyMemberSKill, Component);

public:
    /// Follows the cool-down and hit points of a member.
    void Joint(ScoreIntRange& coolDown, ScoreIntRange& hp);
    void SetSkillLock(bool value);
    void SetSkillRatio(float value);
    /// The tap counter of the acting member changed by act; 0 when its turn begins.
    void OnActChange(int act);

    void OnSkillChange(const ScoreIntRange& range, int add);
    void OnHPMove(const ScoreIntRange& range, int add);

    /// The skill became usable, or stopped being so.
    Event<bool> Sync;

    bool SkillOn() const { return _skillOn; }

private:
    void WhenDestroyed() override { Sync.Clear(); }
    void ShowAct();

    Ref<Text> _cdText;
    Ref<UIDisplaySwitch> _dispUseable;
    Ref<Node> _skillOnEff;
    Ref<UIDisplaySwitchSimple> _onSwitch;
    Ref<UIDisplaySwitchSimple> _lockSwitch;
    bool _skillOn = false;
    bool _skillLock = false;
    bool _dead = false;
    bool _actOn = false;
    Subscription _coolDown;
    Subscription _hp;
};

} // namespace Tamsel::Battle::Presentation
