#pragma once

#include "engine/reflect/Enum.h"
#include "util/extensions/EnumAnnotations.h"

namespace Tamsel {

/// What a list of characters or equipment is sorted by. Annotated with the text of its toggle.
ENUM(SortOrder, int32_t, Acquisition, Rarity, Level, Combat, Hp, Attack, Defence, Heal, CriticalRatio, CriticalScale);
EnumAnnotations AnnotationsOf(SortOrder);

/// What an equipment list can be narrowed to.
ENUM(EquipmentFilterType, int32_t, None, Rarity1, Rarity2, Rarity3, Rarity4, Rarity5, RoleAttacker, RoleDefender,
     RoleHealer, RoleSupporter, RoleBalance);

namespace EquipmentFilterTypeEx {

constexpr bool IsRole(EquipmentFilterType filter) {
    return EquipmentFilterType::RoleAttacker <= filter && filter <= EquipmentFilterType::RoleBalance;
}

} // namespace EquipmentFilterTypeEx

} // namespace Tamsel
