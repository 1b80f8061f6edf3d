/*
 * Works out where texts pop over an anchor, releases queued buff texts one after another, and
 * moves an enemy's model to the marker of an extra effect and back. PositionInCanvas takes the
 * result of ScreenPosition into the canvas that PopCanvas chooses. AddBuffPop fills a queue that
 * the Popping routine empties, and disabling the anchor drops what is left. For a marker, Ready
 * has to come before JointAnchor, which does nothing without a unit, and Dispose puts the model
 * back.
 */
#include "battle/presentation/effects/BattleUIPopAnchor.h"

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/units/BattleUnit.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "battle/presentation/hud/BuffTextEffect.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "util/pooling/PrefabPoolNode.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUIPopAnchorBase) {
    OPTIONAL_FIELDS(_anchor);
}

DESCRIBE(BattleUIPopAnchor) {}

DESCRIBE(BattleUIExEffectTargetPopAnchor) {}

namespace {

// Goes down through all descendants, because setting a parent's layer here is not relied on to
// reach its children.
void SetLayerBelow(Node& node, int layer) {
    node.SetLayer(layer);
    for (const Ref<Node>& child : node.Children()) {
        SetLayerBelow(*child, layer);
    }
}

} // namespace

Vec3 BattleUIPopAnchorBase::ScreenPosition() const {
    const BTLEffectManager::CanvasCtrl* canvas = PopCanvas();
    const Node& node = _anchor ? *_anchor : Owner();
    if (!node.GetComponentInParent<Canvas>()) {
        // An anchor on the stage is seen through the world's camera, that of the effect canvas.
        const Ref<BTLEffectManager> manager = BTLEffectManager::Instance();
        // Without a camera the code falls through to the canvas conversion below.
        if (const Ref<Camera> camera = manager ? manager->UICanvas().GetCamera() : nullptr) {
            const Vec3 screen = camera->WorldToScreen(node.Position());
            // The depth is dropped, as the result is used as a flat screen point.
            return {screen.x, screen.y, 0};
        }
    }
    return canvas ? canvas->ConvertScreenPoint(node.Position()) : node.Position();
}

Vec2 BattleUIPopAnchorBase::PositionInCanvas() const {
    const BTLEffectManager::CanvasCtrl* canvas = PopCanvas();
    // Without a canvas the answer is the origin, and CanvasTransform gives null in the same case.
    return canvas ? canvas->ConvertLocalPointInRect(ScreenPosition()) : Vec2(0);
}

Ref<Node> BattleUIPopAnchorBase::CanvasTransform() const {
    const BTLEffectManager::CanvasCtrl* canvas = PopCanvas();
    return canvas ? canvas->Transform() : nullptr;
}

void BattleUIPopAnchorBase::AddBuffPop(const Ref<BuffTextEffect>& pop) {
    if (!pop) {
        return;
    }
    _buffQueue.push_back(pop);
    // A running routine picks the new text up by itself. On a hidden or disabled anchor the text
    // just waits in the queue, and no routine is started for it.
    if (!_popping && Owner().ActiveInHierarchy() && IsEnabled()) {
        _popping = StartRoutine(Popping());
    }
}

Routine BattleUIPopAnchorBase::Popping() {
    while (true) {
        // Once a frame, so that the texts added within one frame make one queue.
        co_await NextFrame();
        _span -= Time::Delta();
        // The first text pops on the first frame because the wait starts at 0. With a span of 0.5
        // seconds and frames of 0.25, the second follows two frames later.
        if (!_buffQueue.empty() && _span <= 0) {
            const Ref<BuffTextEffect> pop = _buffQueue.front();
            _buffQueue.pop_front();
            if (pop) {
                pop->Pop();
            }
            const Ref<BTLEffectManager> manager = BTLEffectManager::Instance();
            _span = manager ? manager->BuffTextSpan() : 0;
        }
        // Checked right after a pop, so the last text leaves no wait behind and one that arrives
        // later does not have to sit out the rest of the span.
        if (_buffQueue.empty()) {
            // Clears the busy mark, so that the next text starts the queue again.
            _span = 0;
            _popping = {};
            co_return;
        }
    }
}

void BattleUIPopAnchorBase::WhenDisabled() {
    _popping.Stop();
    // Waiting texts were never popped, so the end handler that would return them will not run;
    // they are given back here. Those already popped have left the queue and return by themselves.
    for (const Ref<BuffTextEffect>& pop : _buffQueue) {
        if (pop) {
            PrefabPoolNode::Despawn(Ref<Node>(&pop->Owner()));
        }
    }
    _buffQueue.clear();
    _span = 0;
}

const BTLEffectManager::CanvasCtrl* BattleUIPopAnchor::PopCanvas() const {
    const Ref<BTLEffectManager> manager = BTLEffectManager::Instance();
    return manager ? &manager->UpperUICanvas() : nullptr;
}

// The markers of an extra effect

void BattleUIExEffectTargetPopAnchor::Ready(const BTLEffectManager::CanvasCtrl& ctrl,
                                            std::shared_ptr<BattleUnit> unit) {
    _ctrl = ctrl;
    _unit = std::move(unit);
}

void BattleUIExEffectTargetPopAnchor::Dispose() {
    // Must come before the unit is cleared, since UnJointAnchor does nothing without one and the
    // model would stay at the marker.
    UnJointAnchor();
    _unit = nullptr;
}

void BattleUIExEffectTargetPopAnchor::JointAnchor() {
    // Puts back a model taken earlier, before the fields that know its way home are overwritten.
    UnJointAnchor();
    if (!_unit || _unit->IsPlayerSide()) {
        return;
    }
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    const auto enemy = std::dynamic_pointer_cast<Combat::EnemyMonster>(_unit);
    const Ref<EnemyDisplay> display = facade && enemy ? facade->GetEnemyDisplay(enemy) : nullptr;
    const Ref<Node> place = display ? display->Owner().Parent() : nullptr;
    const Ref<BattleUIPopAnchorBase> original = place ? place->GetComponent<BattleUIPopAnchorBase>() : nullptr;
    // The node the model hangs under must carry an anchor, as that is what leads it back. Without
    // one the model is not moved.
    if (!original) {
        return;
    }
    _originalAnchor = original;
    // Keeping the local values makes the model stand at the marker just as it stood in its own
    // place.
    display->Owner().SetParent(Ref<Node>(&Owner()), Keep::Local);
    _targetDisp = display;
    SetLayerBelow(display->Owner(), Owner().Layer());
}

void BattleUIExEffectTargetPopAnchor::UnJointAnchor() {
    // Both fields are cleared at the end, so a second call finds no model and changes nothing.
    if (!_unit || !_targetDisp) {
        return;
    }
    Node& model = _targetDisp->Owner();
    // Read before the move, because it depends on the parents and may change with the new one.
    const bool wasActive = model.ActiveInHierarchy();
    if (_originalAnchor) {
        model.SetParent(Ref<Node>(&_originalAnchor->Owner()), Keep::Local);
        SetLayerBelow(model, _originalAnchor->Owner().Layer());
    }
    // A model that was hidden at the marker is set to its idle motion on its return.
    if (!wasActive) {
        _targetDisp->PlayIdle();
    }
    _originalAnchor = nullptr;
    _targetDisp = nullptr;
}

} // namespace Tamsel::Battle::Presentation
