/*
 * Moves the marker along its parent's width, sets its height from a curve and plays the shot
 * effects at each call that leaves it visible.
 */
#include "ui/gauges/UIGaugeEffectCtrl.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/RectTransformExtension.h"

namespace Tamsel {

DESCRIBE(UIGaugeEffectCtrl) {
    FIELDS(_anchor, _verticalScale);
    OPTIONAL_FIELDS(_shotEffects);
    METHODS(SetRatio);
}

void UIGaugeEffectCtrl::SetRatio(float ratio) {
    const bool isUnderWay = ratio > 0 && ratio < 1;
    _anchor->SetActive(isUnderWay);
    if (!isUnderWay) {
        return;
    }
    // In a parent 300 wide, 0.4 puts it at 120.
    RectTransformExtension::SetAnchorPosX(*_anchor, _anchor->Parent()->Size().x * ratio);
    Vec3 scale = _anchor->LocalScale();
    scale.y = _verticalScale.Evaluate(ratio);
    _anchor->SetLocalScale(scale);
    std::ranges::for_each(_shotEffects, &ComponentEx::TryPlaySimple);
}

} // namespace Tamsel
