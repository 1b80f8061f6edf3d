#include "battle/presentation/effects/BattleUIPopAnchor.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUIPopAnchorBase) {
    OPTIONAL_FIELDS(_anchor);
}

DESCRIBE(BattleUIPopAnchor) {}

Vec3 BattleUIPopAnchorBase::ScreenPosition() const {
    const BTLEffectManager::CanvasCtrl* canvas = PopCanvas();
    const Vec3 world = _anchor ? _anchor->Position() : Owner().Position();
    return canvas ? canvas->ConvertScreenPoint(world) : world;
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
