/*
 * Switches the mask and the picture of the received mark together, so that one never shows without
 * the other being asked to.
 */
#include "ui/icons/items/UIItemGotImage.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UIItemGotImage) {
    OPTIONAL_FIELDS(_getMaskImage, _getImage);
}

void UIItemGotImage::Get(bool value) {
    ComponentEx::SetActive(_getMaskImage, value);
    ComponentEx::SetActive(_getImage, value);
}

} // namespace Tamsel
