#pragma once

#include "outgame/characters/status/sort/SortUI.h"

namespace Tamsel {

class UIColorHSV;

/// The filters of the older character list, a bit each; all of one axis on means no filter on it.
ENUM(PickUpOrder, int32_t, None = 0, N = 1, R = 2, SR = 4, SSR = 8, UR = 16, RareAll = 31, Red = 32, Blue = 64,
     Green = 128, Yerrow = 256, ElementAll = 480);

/// A filter of the older character list: a rarity or an element. It darkens while it is on.
class CharaPickupToggle : public Status::PickupToggle {
    DESCRIBED(CharaPickupToggle, Status::PickupToggle);

public:
    int PickupOrder() const override { return static_cast<int>(_pickupOrder); }
    std::string ToggleName() const override;
    std::string PickupOrderName() const override;

protected:
    void OnUpdateUI() override;

private:
    PickUpOrder _pickupOrder = PickUpOrder::N;
    Ref<UIColorHSV> _hsv;
};

} // namespace Tamsel
