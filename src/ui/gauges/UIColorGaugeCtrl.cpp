/*
 * Blends a graphic's colour between the two stops around the ratio. Beyond either end the
 * outermost colour holds, and without stops the colour is white.
 */
#include "ui/gauges/UIColorGaugeCtrl.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Graphic.h"

namespace Tamsel {

DESCRIBE(UIColorGaugeCtrl) {
    OPTIONAL_FIELDS(_gr);
    FIELDS(_colors);
}

void UIColorGaugeCtrl::SetGaugeRatio(float ratio) {
    _grade = ratio;
    if (_gr) {
        _gr->SetColor(ColorAt(ratio));
    }
}

Color UIColorGaugeCtrl::ColorAt(float ratio) const {
    if (_colors.empty()) {
        return Color::White;
    }
    if (ratio <= _colors.front().Border) {
        return _colors.front().Color;
    }
    for (size_t stop = 1; stop < _colors.size() && ratio < _colors.back().Border; ++stop) {
        if (const ColorGrad& upper = _colors[stop]; upper.Border >= ratio) {
            const ColorGrad& lower = _colors[stop - 1];
            // Between the borders 0.2 and 0.6 a ratio of 0.3 lies a quarter of the way up.
            return Math::Lerp(lower.Color, upper.Color, Math::InverseLerp(lower.Border, upper.Border, ratio));
        }
    }
    return _colors.back().Color;
}

} // namespace Tamsel
