/*
 * Works out the background's rectangle, derives the walking area from it by margins, and shifts
 * background layers with the camera.
 */
#include "story/introduction/stage/BackgroundUI.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Introduct {

DESCRIBE(BackgroundUI) {
    OPTIONAL_FIELDS(_baseBackground, _rearCanvas, _moveAreaMargin);
}

DESCRIBE(BackgroundObject) {
    OPTIONAL_FIELDS(_moveRatio);
}

void BackgroundUI::Init() {
    _rect = GetRect();
    _moveArea = RectEx::CalcurateMarginSet(_rect, _moveAreaMargin);
}

Rect BackgroundUI::GetRect() const {
    if (!_rearCanvas || !_baseBackground) {
        return {};
    }
    const Vec3 scale = _rearCanvas->LocalScale();
    const Vec3 local = _baseBackground->LocalPosition();
    const Vec2 size = _baseBackground->Size();
    // The node's position counts as the picture's centre: scale 0.01, position (100, 0) and size
    // 2000 by 1000 give the rectangle (-9, -5, 20, 10).
    const Vec2 centre(scale.x * local.x, scale.y * local.y);
    const Vec2 scaled(scale.x * size.x, scale.y * size.y);
    return {centre.x - scaled.x / 2, centre.y - scaled.y / 2, scaled.x, scaled.y};
}

void BackgroundObject::EachLateFrame() {
    const Ref<CameraController> camera = CameraController::Instance();
    const Vec3 local = Owner().LocalPosition();
    // With the camera at x 8, a ratio of 0.25 puts the layer at 6.
    Owner().SetLocalPosition({camera->Position().x * (1 - _moveRatio), local.y, local.z});
}

} // namespace Tamsel::Introduct
