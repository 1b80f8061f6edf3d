/*
 * Ties an equipment record to its two master rows and answers from them, or with defaults when
 * there is none. Create and Reload both go through Set, which replaces record and rows together
 * but keeps the sources given to AddInc. The ability methods check HasAbility before they touch
 * the record.
 */
#include "userdata/status/StatusUIEquipParamPack.h"

#include "masterdata/MasterManager.h"
#include "masterdata/battle/DefineMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/managers/MasterDataManager.h"
#include "userdata/UserPossessions.h"

namespace Tamsel {

std::shared_ptr<StatusUIEquipParamPack> StatusUIEquipParamPack::Create(std::shared_ptr<UserEquipItem> equip) {
    const auto pack = std::make_shared<StatusUIEquipParamPack>();
    pack->Set(std::move(equip));
    return pack;
}

void StatusUIEquipParamPack::Set(std::shared_ptr<UserEquipItem> equip) {
    UserInfo = std::move(equip);
    // Runs for null equipment too, so even an empty pack, and with it each newly constructed
    // character pack, needs the master data manager.
    const ItemMasterManager& items = MasterDataManager::Instance().ItemMaster();
    ItemMaster = UserInfo ? items[ItemID::Equipment(UserInfo->EquipID)] : nullptr;
    EquipMaster = UserInfo ? ItemMasterManager::GetEquipItem(UserInfo->EquipID) : nullptr;
}

Rarity StatusUIEquipParamPack::Rar() const {
    return EquipMaster ? EquipMaster->Rar : Rarity::R;
}

Tamsel::Element StatusUIEquipParamPack::Element() const {
    return Tamsel::Element::None;
}

CharacterRole StatusUIEquipParamPack::Role() const {
    return EquipMaster ? EquipMaster->Role : CharacterRole::None;
}

void StatusUIEquipParamPack::Reload() {
    if (UserInfo) {
        const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
        // HaveID is read before Set replaces the record. With no current player the pack becomes
        // empty, and further Reloads do nothing until Set gives it a record.
        Set(player ? player->HasEquips()[HaveID()] : nullptr);
    }
}

std::shared_ptr<Battle::Combat::AbilityData> StatusUIEquipParamPack::AbilityData() const {
    return HasAbility()
               ? AbilityMasterDataMaster::MakeAbilityData(UserInfo->Ability->AbilityId, UserInfo->Ability->Level)
               : nullptr;
}

void StatusUIEquipParamPack::DoAbilityID(const AbilityVisitor& func) const {
    if (HasAbility()) {
        func(UserInfo->Ability->AbilityId, UserInfo->Ability->Level, /*isCharacterAbility=*/false);
    }
}

int StatusUIEquipParamPack::LimitLevel() const {
    // Depends on the limit break alone; an empty pack asks for limit break 0.
    return MasterManager::Current().ItemsItem->GetLimitLevel(LimitBreak());
}

int StatusUIEquipParamPack::Combat() const {
    return MasterManager::Current().DefineMasterItems->TotalCombatCalculator.CalcTotalCombat(*this, /*own=*/false);
}

} // namespace Tamsel
