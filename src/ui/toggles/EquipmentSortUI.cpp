/*
 * Picks a sort toggle's sprite from its state on each redraw; without an image, the toggle still
 * works but shows no change.
 */
#include "ui/toggles/EquipmentSortUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel {

DESCRIBE(EquipmentSortTypeToggle) {
    FIELDS(_sortType, _offSprite, _onSprite);
    OPTIONAL_FIELDS(_image);
}

DESCRIBE(EquipmentSortTypeToggleGroup) {}

void EquipmentSortTypeToggle::OnUpdateUI() {
    if (_image) {
        _image->SetSprite(IsOn() ? _onSprite : _offSprite);
    }
}

} // namespace Tamsel
