#pragma once

#include "Prelude.h"
#include "battle/presentation/effects/BTLEffectManager.h"

#include <deque>
#include <memory>

namespace Tamsel::Battle {
class BattleUnit;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Presentation {

class BuffTextEffect;
class EnemyDisplay;

/// Where a unit's numbers and labels appear, in the coordinates of the canvas that draws them.
class BattleUIPopAnchorBase : public Component {
    DESCRIBED(BattleUIPopAnchorBase, Component);

public:
    virtual const BTLEffectManager::CanvasCtrl* PopCanvas() const = 0;

    /// A place to use instead of this node.
    void OverrideAnchor(Ref<Node> anchor) { _anchor = std::move(anchor); }
    Vec3 ScreenPosition() const;
    Vec2 PositionInCanvas() const;
    Ref<Node> CanvasTransform() const;

    /// Queues a buff text of the unit: the first of a fresh queue pops at once, the others one buff text span apart.
    void AddBuffPop(const Ref<BuffTextEffect>& pop);
    const std::deque<Ref<BuffTextEffect>>& BuffQueue() const { return _buffQueue; }

protected:
    /// The queued texts go back to their pool unplayed.
    void WhenDisabled() override;

private:
    Routine Popping();

    Ref<Node> _anchor;
    std::deque<Ref<BuffTextEffect>> _buffQueue;
    float _span = 0;
    RoutineHandle _popping;
};

/// A pop anchor on the effect manager's upper canvas: the anchors of the member cards and of the enemies.
class BattleUIPopAnchor final : public BattleUIPopAnchorBase {
    DESCRIBED(BattleUIPopAnchor, BattleUIPopAnchorBase);

public:
    const BTLEffectManager::CanvasCtrl* PopCanvas() const override;
};

/// A target marker of a skill's extra effect: it pops on the effect's own canvas and, while it is active, shows the
/// targeted enemy's model in itself.
class BattleUIExEffectTargetPopAnchor final : public BattleUIPopAnchorBase {
    DESCRIBED(BattleUIExEffectTargetPopAnchor, BattleUIPopAnchorBase);

public:
    const BTLEffectManager::CanvasCtrl* PopCanvas() const override { return &_ctrl; }

    void Ready(const BTLEffectManager::CanvasCtrl& ctrl, std::shared_ptr<BattleUnit> unit);
    /// Gives the model back and forgets the unit.
    void Dispose();

    /// Borrows the enemy's model from its place on the stage, after giving back any borrowed before.
    void JointAnchor();
    void UnJointAnchor();

    const Ref<EnemyDisplay>& TargetDisp() const { return _targetDisp; }
    const Ref<BattleUIPopAnchorBase>& OriginalAnchor() const { return _originalAnchor; }

protected:
    void WhenEnabled() override { JointAnchor(); }

private:
    BTLEffectManager::CanvasCtrl _ctrl;
    std::shared_ptr<BattleUnit> _unit;
    Ref<BattleUIPopAnchorBase> _originalAnchor;
    Ref<EnemyDisplay> _targetDisp;
};

} // namespace Tamsel::Battle::Presentation
