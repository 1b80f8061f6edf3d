/*
 * Maps a limit-break value linearly onto the fill of an optional image: a value of 5 gives 4 *
 * 0.125, half full.
 */
#include "ui/status/UIStatusLimitBreak.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel {

DESCRIBE(UIStatusLimitBreak) {
    OPTIONAL_FIELDS(_icon);
}

void UIStatusLimitBreak::SetLimitBreak(int value) {
    constexpr float FillPerStep = 0.125f;
    if (_icon) {
        _icon->SetFillAmount(static_cast<float>(value - 1) * FillPerStep);
    }
}

} // namespace Tamsel
