/*
 * Shows a ratio as the width or height of a rectangle. The full size is read from the parent at
 * each call, and enabling applies the stored ratio again, which picks up a parent resized in the
 * meantime.
 */
#include "ui/gauges/UIBarRectCtrl.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel {

DESCRIBE(UIBarRectCtrl) {
    OPTIONAL_FIELDS(_gaugeRect);
    FIELDS(_stretchWidth);
}

void UIBarRectCtrl::SetColor(Color color) {
    if (const Ref<Image> image = _gaugeRect ? _gaugeRect->GetComponent<Image>() : nullptr) {
        image->SetColor(color);
    }
}

void UIBarRectCtrl::SetGaugeRatio(float ratio) {
    if (!_gaugeRect) {
        return;
    }
    // In a parent 200 wide, 0.25 gives 50 and 1.5 gives 200.
    _ratio = Math::Clamp01(ratio);
    Vec2 size = _gaugeRect->SizeDelta();
    (_stretchWidth ? size.x : size.y) = _ratio * MaxSize();
    _gaugeRect->SetSizeDelta(size);
    _gaugeRect->SetAnchoredPosition(Vec2(0));
}

float UIBarRectCtrl::MaxSize() const {
    const Vec2 size = Owner().Parent()->Size();
    return _stretchWidth ? size.x : size.y;
}

} // namespace Tamsel
