/*
 * Gives the shop group's four tables the names that content uses and answers its queries by shop,
 * or by shop and tab. The group builds no index, so each query searches the rows when it is
 * called.
 */
#include "masterdata/shop/ShopMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/table/MasterNameAttribute.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {

void ShopMasterItem::Refine(Engine::Describer<ShopMasterItem>& type) {
    NameTables(type, {{"Shop", "ShopMaster"},
                      {"ShopItems", "ShopItemMaster"},
                      {"ShopStaffs", "ShopStaffMaster"},
                      {"ShopStaffLine", "ShopStaffMessageMaster"}});
}

Row<ShopMaster> ShopMasterItem::GetShop(int shopId, int tabId) const {
    return FirstRow(Shop, [&](const auto& tab) { return tab.ShopId == shopId && tab.TabId == tabId; });
}

// Matches on the shop alone, so with several tabs the order of the rows decides, not the lowest
// TabId.
Row<ShopMaster> ShopMasterItem::FindShop(int shopId) const {
    return FirstRow(Shop, &ShopMaster::ShopId, shopId);
}

Rows<ShopItemMaster> ShopMasterItem::GetShopItems(int shopId, int tabId) const {
    return RowsWhere(ShopItems, [&](const auto& goods) { return goods.ShopId == shopId && goods.TabId == tabId; });
}

DESCRIBE_RECORD(ShopMasterItem);

} // namespace Tamsel
