#include "userdata/models/IEquipmentItem.h"

#include "userdata/status/StatusUIEquipParamPack.h"

#include <algorithm>

namespace Tamsel {

namespace {

/// Whether `value` passes the filters from `first` to `last`, which stand for the values from 0 on.
bool Passes(std::span<const EquipmentFilterType> filters, EquipmentFilterType first, EquipmentFilterType last,
            int value) {
    const auto isOfKind = [&](EquipmentFilterType filter) { return first <= filter && filter <= last; };
    const EquipmentFilterType wanted{static_cast<int>(first) + value};
    return std::ranges::none_of(filters, isOfKind) || (isOfKind(wanted) && std::ranges::count(filters, wanted) > 0);
}

} // namespace

bool IEquipmentItemEx::IsMatched(const IEquipmentItem& item, std::span<const EquipmentFilterType> filters) {
    using enum EquipmentFilterType;
    const auto status = item.Status();
    return Passes(filters, Rarity1, Rarity5, static_cast<int>(status->Rar())) &&
           Passes(filters, RoleAttacker, RoleBalance, static_cast<int>(status->Role()));
}

} // namespace Tamsel
