/*
 * Shows a ratio as the fill of an image. The plain gauge maps it into `_range`, while the tweened
 * one uses it directly as the fill amount.
 */
#include "ui/gauges/UIBarImageCtrl.h"

#include "engine/animation/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel {

namespace {

constexpr float RiseSeconds = 2;

} // namespace

DESCRIBE(UIBarImageCtrl) {
    OPTIONAL_FIELDS(_gauge);
    FIELDS(_range);
}

DESCRIBE(UIBarImageTweenCtrl) {}

void UIBarImageCtrl::SetColor(Color color) {
    if (_gauge) {
        _gauge->SetColor(color);
    }
}

void UIBarImageCtrl::SetGaugeRatio(float ratio) {
    if (_gauge) {
        // With a range of 0.2 to 0.8, a ratio of 0.25 fills 0.35.
        _gauge->SetFillAmount(Math::Lerp(_range.x, _range.y, ratio));
        _ratio = ratio;
    }
}

float UIBarImageCtrl::Amount() const {
    return _gauge ? _gauge->FillAmount() : 0;
}

void UIBarImageTweenCtrl::SetGaugeRatio(float ratio) {
    if (!_gauge) {
        return;
    }
    // A rise that is still running would overwrite the new amount.
    _rise.Dispose();
    if (ratio > Amount()) {
        _rise = Tween::Value(Owner(), Amount(), ratio, RiseSeconds, Bind(_gauge, &Image::SetFillAmount));
    } else {
        _gauge->SetFillAmount(ratio);
    }
}

} // namespace Tamsel
