#include "battle/presentation/effects/BattleUIPopAnchor.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUIPopAnchorBase) {
    OPTIONAL_FIELDS(_anchor);
}

DESCRIBE(BattleUIPopAnchor) {}

Vec3 BattleUIPopAnchorBase::ScreenPosition() const {
    const BTLEffectManager::CanvasCtrl* canvas = PopCanvas();
    const Node& node = _anchor ? *_anchor : Owner();
    if (!node.GetComponentInParent<Canvas>()) {
        // An anchor on the stage is seen through the world's camera, that of the effect canvas.
        const Ref<BTLEffectManager> manager = BTLEffectManager::Instance();
        if (const Ref<Camera> camera = manager ? manager->UICanvas().GetCamera() : nullptr) {
            const Vec3 screen = camera->WorldToScreen(node.Position());
            return {screen.x, screen.y, 0};
        }
    }
    return canvas ? canvas->ConvertScreenPoint(node.Position()) : node.Position();
}

Vec2 BattleUIPopAnchorBase::PositionInCanvas() const {
    const BTLEffectManager::CanvasCtrl* canvas = PopCanvas();
    return canvas ? canvas->ConvertLocalPointInRect(ScreenPosition()) : Vec2(0);
}

Ref<Node> BattleUIPopAnchorBase::CanvasTransform() const {
    const BTLEffectManager::CanvasCtrl* canvas = PopCanvas();
    return canvas ? canvas->Transform() : nullptr;
}

const BTLEffectManager::CanvasCtrl* BattleUIPopAnchor::PopCanvas() const {
    const Ref<BTLEffectManager> manager = BTLEffectManager::Instance();
    return manager ? &manager->UpperUICanvas() : nullptr;
}

} // namespace Tamsel::Battle::Presentation
