/*
 * Holds the lookups and guarded writes of the owned records. An index out of range or an unknown
 * id gives null or does nothing, so callers need no check before the call. The Refine functions
 * register fields whose outside name differs from the member's.
 */
#include "userdata/records/OwnedRecords.h"

#include "engine/reflect/Describe.h"
#include "masterdata/dto/CharacterPartDtos.h"

#include <algorithm>

namespace Tamsel {

// Defined here because the header only declares EquipSlotDatas, and taking it by value needs the
// full type.
EquipSlot::EquipSlot(EquipSlotDatas slots) : _equips(std::move(slots.EquipItems)) {}

bool HasAbilityInfo::Cmp(const std::shared_ptr<const HasAbilityInfo>& info) const {
    return info && info->AbilityId == AbilityId && info->Level == Level;
}

void EquipSlot::Refine(Describer<EquipSlot>& type) {
    type.Field("EquipItems", &EquipSlot::_equips);
}

// Never grows the list: with three slots, slot 3 is ignored.
void EquipSlot::Set(int slot, int64_t uniqueId) {
    if (Has(slot)) {
        _equips[slot] = uniqueId;
    }
}

void UserCharacter::Refine(Describer<UserCharacter>& type) {
    type.Field("EquipItems", &UserCharacter::EquipSlot);
}

std::shared_ptr<HasAbilityInfo> UserCharacter::HasAbility(int index) const {
    return index >= 0 && index < HasAbilityNum() ? HasAbilitys[index] : nullptr;
}

std::shared_ptr<HasAbilityInfo> UserCharacter::Find(int abilityId) const {
    const auto found =
        std::ranges::find_if(HasAbilitys, [&](const auto& info) { return info && info->AbilityId == abilityId; });
    return found == HasAbilitys.end() ? nullptr : *found;
}

void UserCharacter::OverrideAbility(const std::shared_ptr<const HasAbilityInfo>& info) {
    if (const auto held = info ? Find(info->AbilityId) : nullptr) {
        // Changes the held record in place, so everyone who shares it sees the new level. An
        // ability 5 at level 2 given {5, 3} goes to level 3.
        held->Override(*info);
    }
}

void UserParty::SetMember(int index, int characterId) {
    if (ValidID(index)) {
        Members[index] = characterId;
    }
}

void UserSkillTree::Refine(Describer<UserSkillTree>& type) {
    type.Field("OpendSkillTreeNodeIDs", &UserSkillTree::Lists);
}

bool UserSkillTree::IsOpend(int nodeId) const {
    // The test for 0 comes first, so a 0 in the list does not count as opened.
    return nodeId != 0 && std::ranges::find(Lists, nodeId) != Lists.end();
}

void UserSkillTree::DoOpend(const Action<int>& func) const {
    std::ranges::for_each(Lists, func);
}

} // namespace Tamsel
