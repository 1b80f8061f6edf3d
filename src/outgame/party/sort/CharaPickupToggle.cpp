#include "outgame/party/sort/CharaPickupToggle.h"

#include "outgame/party/sort/CharaSorting.h"

#include "engine/reflect/Describe.h"
#include "ui/tint/UIColorHSV.h"

namespace Tamsel {

DESCRIBE(CharaPickupToggle) {
    FIELDS(_pickupOrder);
    OPTIONAL_FIELDS(_hsv);
}

std::string CharaPickupToggle::ToggleName() const {
    return EnumToString(_pickupOrder) + "Toggle";
}

std::string CharaPickupToggle::PickupOrderName() const {
    return PickUpOrderEx::GetName(_pickupOrder).value_or("");
}

void CharaPickupToggle::OnUpdateUI() {
    // The tint is the one on this toggle's node unless another is set.
    if (!_hsv) {
        _hsv = GetComponent<UIColorHSV>();
    }
    if (_hsv) {
        isOn() ? _hsv->SetDark() : _hsv->SetDefault();
    }
}

} // namespace Tamsel
