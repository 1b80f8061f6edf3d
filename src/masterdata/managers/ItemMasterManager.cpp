/*
 * Answers from the items group of the set in use, and finds nothing while that group is not
 * loaded. For a dress item it goes on to the character tables, by way of the row that says which
 * dress the item unlocks.
 */
#include "masterdata/managers/ItemMasterManager.h"

#include "masterdata/MasterManager.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {

Row<RefItemMaster> ItemMasterManager::operator[](const ItemID& item) const {
    const auto items = MasterManager::Current().ItemsItem;
    return items ? (*items)[item] : nullptr;
}

Row<EquipItemMaster> ItemMasterManager::GetEquipItem(int equipmentId) {
    const auto items = MasterManager::Current().ItemsItem;
    return items ? items->GetEquipItem(equipmentId) : nullptr;
}

std::optional<ItemID> ItemMasterManager::GetSpecialIllust(const ItemID& item) {
    // Tested before the group is fetched, so an illustration item is its own answer even with no
    // items loaded.
    if (item.Category() == ItemCategory::CharacterIllust) {
        return item;
    }
    const auto items = MasterManager::Current().ItemsItem;
    if (!items || item.Category() != ItemCategory::Dress) {
        return std::nullopt;
    }
    const auto unlock = FirstRow(items->DressItemMaster, &DressItemMaster::DressItemId, item.ID());
    // GetDress gives a blank row rather than null, so its result can be dereferenced at once.
    const int cardId = unlock ? PlayerCharacterMasterManager::GetDress(unlock->CharaId, unlock->DressId)->CardId : 0;
    return cardId > 0 ? std::optional(ItemID(ItemCategory::CharacterIllust, cardId)) : std::nullopt;
}

} // namespace Tamsel
