/*
 * Narrows and orders the packs behind an equipment list. A picker turns the chosen rarities into a
 * bit mask and drops the packs outside it, while a sorter maps its order to one numeric key per
 * pack and leaves the ordering to SortedByKey. The toggle shows whether its own filter is on.
 */
#include "outgame/equipment/list/EquipSorting.h"

#include "engine/reflect/Describe.h"
#include "ui/tint/UIColorHSV.h"

namespace Tamsel::Equip {

DESCRIBE(EquipPickupToggle) {
    FIELDS(_pickupOrder);
}

namespace PickUpOrderEx {

std::optional<std::string> GetName(PickUpOrder order) {
    switch (order) {
    case PickUpOrder::N:
    case PickUpOrder::R:
    case PickUpOrder::SR:
    case PickUpOrder::SSR:
    case PickUpOrder::UR:
        return EnumToString(order);
    default:
        return std::nullopt;
    }
}

} // namespace PickUpOrderEx

int64_t EquipSorter::KeyOf(SortOrder order, const StatusUIEquipParamPack& pack) {
    switch (order) {
    case SortOrder::Rarity:
        return static_cast<int64_t>(pack.Rar());
    case SortOrder::Level:
        return pack.Level();
    case SortOrder::Combat:
        return pack.Combat();
    case SortOrder::Hp:
        return pack.Hp();
    case SortOrder::Attack:
        return pack.Atk();
    case SortOrder::Defence:
        return pack.Def();
    case SortOrder::Heal:
        return pack.Heal();
    case SortOrder::CriticalRatio:
        return pack.CR();
    case SortOrder::CriticalScale:
        return pack.CRD();
    default:
        return pack.HaveID();
    }
}

PackList<StatusUIEquipParamPack> EquipSorter::Sort(PackList<StatusUIEquipParamPack> packs) const {
    const SortOrder order = _order;
    // The lambda takes the order by value, so it needs nothing from the sorter while the packs are
    // sorted.
    return SortedByKey(
        std::move(packs), [order](const StatusUIEquipParamPack& pack) { return KeyOf(order, pack); }, _ascending);
}

void EquipPicker::SetOrder(PickUpOrder order) {
    _order = order;
    // A full choice becomes 0, which matches every rarity: 31 gives 0, while 5 stays 5 and keeps
    // rarities 0 and 2. Order() still returns the value as it was set.
    Rarity = Check(static_cast<int>(order), static_cast<int>(PickUpOrder::RareAll));
}

PackList<StatusUIEquipParamPack> EquipPicker::PickUp(PackList<StatusUIEquipParamPack> packs) const {
    // Empty entries go too, whatever the mask, and the test comes first because Match needs a
    // pack.
    std::erase_if(packs, [this](const auto& pack) { return !pack || !Match(*pack); });
    return packs;
}

void EquipPickupToggle::OnUpdateUI() {
    if (!_hsv) {
        _hsv = GetComponent<UIColorHSV>();
    }
    if (_hsv) {
        isOn() ? _hsv->SetDark() : _hsv->SetDefault();
    }
}

} // namespace Tamsel::Equip
