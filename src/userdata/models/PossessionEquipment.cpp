/*
 * Joins one equipment record of the player with its master row, and works out its wearer, its
 * power and whether it fits a character. The wearer is written through this model too, which then
 * makes PossessorEquipment drop its index of wearers.
 */
#include "userdata/models/PossessionEquipment.h"

#include "masterdata/MasterManager.h"
#include "masterdata/battle/TotalCombat.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "userdata/UserPossessions.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/models/RequiredRow.h"

namespace Tamsel {

PossessionEquipment::PossessionEquipment(int64_t uniqueId) {
    ReadRecord(uniqueId);
    // ReadRecord leaves _entity null when there is no player or no such record. The check has to
    // come before Id(), which reads through _entity.
    if (!_entity) {
        throw std::out_of_range(fmt::format("the player has no equipment {}", uniqueId));
    }
    _itemId = ItemID::Equipment(Id());
    _master = MasterManager::Current().ItemsItem->GetEquipItem(Id());
}

// Null both for a piece that nobody wears and for one whose wearer is not among the player's
// characters.
std::shared_ptr<PossessionCharacter> PossessionEquipment::Owner() const {
    return IsEquipped() ? PossessorCharacter::Instance().Find(_entity->EquipedCharaID) : nullptr;
}

void PossessionEquipment::SetOwner(int characterId) {
    _entity->EquipedCharaID = characterId;
    PossessorEquipment::Instance().ForgetWearers();
}

int PossessionEquipment::TotalStatus() const {
    return PossessionCharacter::TotalCombatCalculator().CalcTotalCombat(Status(), {_ability});
}

bool PossessionEquipment::CanEquip(const PossessionCharacter& character) const {
    return Role() == character.MainRole() || Role() == character.SubRole();
}

void PossessionEquipment::Refresh() {
    _statusParamPack = nullptr;
    // The id comes from the record held so far, so a piece that is gone can still be looked up,
    // and is then left as it was.
    ReadRecord(UniqueId());
}

// A missing master row does not stop construction; it throws here, when the rarity or role is
// first asked for.
const EquipItemMaster& PossessionEquipment::Master() const {
    return *RequiredRow(_master, Id());
}

void PossessionEquipment::ReadRecord(int64_t uniqueId) {
    const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
    const std::shared_ptr<UserEquipItem> record = player ? player->HasEquips()[uniqueId] : nullptr;
    if (!record) {
        return;
    }
    _entity = record;
    if (record->HasAbility()) {
        _ability = std::make_shared<EquipAbilityModel>(uniqueId, record->Ability->AbilityId);
    }
}

} // namespace Tamsel
