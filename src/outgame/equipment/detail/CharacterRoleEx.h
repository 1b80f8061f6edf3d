#pragma once

#include "masterdata/enums/CharacterTraits.h"
#include "userdata/models/SortEnums.h"

namespace Tamsel::CharacterRoleEx {

/// The equipment filter that shows a role's pieces; None for a role that has none.
constexpr EquipmentFilterType ToFilterType(CharacterRole role) {
    switch (role) {
    case CharacterRole::Attacker:
        return EquipmentFilterType::RoleAttacker;
    case CharacterRole::Tunker:
        return EquipmentFilterType::RoleDefender;
    case CharacterRole::Healer:
        return EquipmentFilterType::RoleHealer;
    case CharacterRole::Supporter:
        return EquipmentFilterType::RoleSupporter;
    case CharacterRole::Balance:
        return EquipmentFilterType::RoleBalance;
    default:
        return EquipmentFilterType::None;
    }
}

} // namespace Tamsel::CharacterRoleEx
