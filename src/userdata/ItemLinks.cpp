/*
 * Collects an item's links from the master table, then appends one built in code for a limit-break
 * item whose character the player owns. Either source may be absent: without the table the list
 * starts empty, and without a player nothing is appended.
 */
#include "userdata/ItemLinks.h"

#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/ItemUseEnums.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "userdata/UserPossessions.h"

namespace Tamsel::ItemIDEx {

Rows<ItemLinkMaster> GetLinks(const ItemID& item) {
    Rows<ItemLinkMaster> links;
    if (const auto items = MasterManager::Current().ItemsItem) {
        links = RowsWhere(items->ItemLinkMaster,
                          [&](const auto& link) { return ItemID(link.CategoryId, link.ItemId) == item; });
    }
    const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
    // The item's id is also used as the character's: item 1001 is looked up as character 1001 and
    // leads to "CharaDetail/1001/Stance". The player is tested before the lookup that needs it.
    if (item.Category() == ItemCategory::LimitBreakItem && player && player->HasCharacters()[item.ID()]) {
        links.push_back(
            std::make_shared<ItemLinkMaster>(ItemLinkMaster{.CategoryId = item.Category(),
                                                            .ItemId = item.ID(),
                                                            .Path = fmt::format("CharaDetail/{}/Stance", item.ID()),
                                                            .Kind = static_cast<uint8_t>(ItemLinkType::Use)}));
    }
    return links;
}

} // namespace Tamsel::ItemIDEx
