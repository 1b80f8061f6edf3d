/*
 * Gathers the rows of shops, goods, attendants and their lines in one group, and passes itself to
 * ShopStaffInfo when an attendant is wanted.
 */
#pragma once

#include "masterdata/shop/ShopStaffInfo.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

/// The tables of the exchange shops.
struct ShopMasterItem : IMasterItem {
    Rows<ShopMaster> Shop;
    Rows<ShopItemMaster> ShopItems;
    Rows<ShopStaffMaster> ShopStaffs;
    Rows<ShopStaffMessageMaster> ShopStaffLine;

    Row<ShopMaster> GetShop(int shopId, int tabId) const;

    /// The shop's first tab.
    Row<ShopMaster> FindShop(int shopId) const;
    Rows<ShopItemMaster> GetShopItems(int shopId, int tabId) const;
    // Draws at random on each call, so two calls may give different attendants; keep the result
    // for the whole visit.
    std::optional<ShopStaffInfo> GetShopStaff(int shopId) const { return ShopStaffInfo::MakeStaff(*this, shopId); }

    LARGE_RECORD(ShopMasterItem, Shop, ShopItems, ShopStaffs, ShopStaffLine);
    static void Refine(Engine::Describer<ShopMasterItem>& type);
};

} // namespace Tamsel
