#pragma once

#include "Prelude.h"
#include "battle/presentation/effects/BTLEffectManager.h"

namespace Tamsel::Battle::Presentation {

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

    // TODO(battle/presentation): the queue of buff texts, popped one buff text span apart, once BuffTextEffect exists.

private:
    Ref<Node> _anchor;
};

/// A pop anchor on the effect manager's upper canvas: the anchors of the member cards and of the enemies.
class BattleUIPopAnchor final : public BattleUIPopAnchorBase {
    DESCRIBED(BattleUIPopAnchor, BattleUIPopAnchorBase);

public:
    const BTLEffectManager::CanvasCtrl* PopCanvas() const override;
};

} // namespace Tamsel::Battle::Presentation
