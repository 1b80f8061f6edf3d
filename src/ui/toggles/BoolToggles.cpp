/*
 * Redraws four kinds of on/off toggle from IsOn(), each in OnUpdateUI, which the base class calls
 * on enabling and after a change.
 */
#include "ui/toggles/BoolToggles.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "ui/tint/HSV.h"
#include "ui/tint/UIColorHSV.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(CommonHSVToggle) {}

DESCRIBE(ImageSwapToggle) {
    OPTIONAL_FIELDS(onImage, offImage);
}

DESCRIBE(SpriteSwapToggle) {
    OPTIONAL_FIELDS(image);
    FIELDS(onSprite, offSprite);
}

DESCRIBE(OrderAscendingSwitch) {
    FIELDS(_arrowImage);
}

void CommonHSVToggle::OnUpdateUI() {
    // Looked up, or added, on the first redraw and kept for the later ones.
    if (!_hsv) {
        _hsv = Owner().GetOrAddComponent<UIColorHSV>();
    }
    _hsv->SetHSV(IsOn() ? HSV::Dark : HSV::Default);
}

void ImageSwapToggle::OnUpdateUI() {
    ComponentEx::SetActive(onImage, IsOn());
    ComponentEx::SetActive(offImage, !IsOn());
}

void SpriteSwapToggle::OnUpdateUI() {
    if (image) {
        image->SetSprite(IsOn() ? onSprite : offSprite);
    }
}

void OrderAscendingSwitch::OnUpdateUI() {
    // A y scale of -1 mirrors the arrow, so one image serves both directions.
    _arrowImage->Owner().SetLocalScale({1, IsOn() ? 1 : -1, 1});
}

} // namespace Tamsel
