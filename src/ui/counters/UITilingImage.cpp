/*
 * Stretches an icon to a run of sprite lengths along one axis.
 */
#include "ui/counters/UITilingImage.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel {

DESCRIBE(UITilingImage) {
    FIELDS(_icon, _vertical);
    METHODS(SetCount);
}

void UITilingImage::SetCount(int count) {
    if (const auto& sprite = _icon->GetSprite()) {
        // A 20 by 30 sprite counted 3 times gives 60 by 30, or 20 by 90 when vertical.
        _icon->Owner().SetSizeDelta(sprite->Size() * (_vertical ? Vec2(1, count) : Vec2(count, 1)));
    }
}

} // namespace Tamsel
