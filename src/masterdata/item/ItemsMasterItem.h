#pragma once

#include "masterdata/item/EquipmentRows.h"
#include "masterdata/item/ItemRows.h"
#include "masterdata/table/IMasterItem.h"

#include <map>

namespace Tamsel {

class ItemID;

/// The tables of everything that a player can own, characters and machinas aside.
struct ItemsMasterItem : IMasterItem {
    /// The items of one category.
    struct CaregoryItemPack {
        RowMap<int, RefItemMaster> Items;

        Row<RefItemMaster> operator[](int id) const { return RowAt(Items, id); }
    };

    /// The rows that share a set id, in table order.
    template <class T> class Table {
    public:
        void Add(Row<T> row) { _rows.push_back(std::move(row)); }
        const Rows<T>& Gets() const { return _rows; }

    private:
        Rows<T> _rows;
    };

    Rows<RefItemMaster> ItemMaster;
    Rows<Tamsel::EquipItemMaster> EquipItemMaster;
    Rows<Tamsel::EquipItemStatusMaster> EquipItemStatusMaster;
    Rows<Tamsel::EquipItemAbilityMaster> EquipItemAbilityMaster;
    Rows<Tamsel::EquipItemLimitLevelMaster> EquipItemLimitLevelMaster;
    Rows<Tamsel::EquipItemLimitBreakMaster> EquipItemLimitBreakMaster;
    Rows<Tamsel::EquipItemEnhanceMaster> EquipItemEnhanceMaster;
    Rows<Tamsel::ItemPriceMaster> ItemPriceMaster;
    Rows<Tamsel::EmblemItemMaster> EmblemItemMaster;
    Rows<Tamsel::ItemUseCategoryMaster> ItemUseCategoryMaster;
    Rows<Tamsel::DressItemMaster> DressItemMaster;
    Rows<Tamsel::ItemPassportMaster> ItemPassportMaster;
    Rows<Tamsel::ItemPassportSetMaster> ItemPassportSetMaster;
    Rows<Tamsel::PackageItemMaster> PackageItemMaster;
    Rows<Tamsel::ItemLinkMaster> ItemLinkMaster;

    std::map<ItemCategory, CaregoryItemPack> Items;
    RowMap<int, Tamsel::EquipItemMaster> Equips;
    RowMap<int, Tamsel::EquipItemLimitLevelMaster> EquipLimitLevels; ///< By the number of limit breaks.
    std::map<int, Table<Tamsel::ItemPriceMaster>> ItemPrice;
    std::map<int, Table<Tamsel::EquipItemLimitBreakMaster>> EquipLimitBreak;
    std::map<int, Table<Tamsel::EquipItemEnhanceMaster>> EquipEnhance;
    RowMap<int, Tamsel::EmblemItemMaster> Emblems;

    void OnLoaded() override;

    Row<RefItemMaster> operator[](const ItemID& item) const;
    Row<Tamsel::EquipItemMaster> GetEquipItem(int id) const { return RowAt(Equips, id); }

    /// Equipment's level cap after so many limit breaks. Beyond the table it is the last row's; 0 without rows.
    int GetLimitLevel(int limitBreak) const;

    const auto& EquipStatus() const { return EquipItemStatusMaster; }
    const auto& EquipAbilitys() const { return EquipItemAbilityMaster; }

    /// Draft rows shipped as the text "TmpMasters/<row class>"; none without it. For item and equipment rows.
    template <class T> static std::optional<Rows<T>> Load();

    LARGE_RECORD(ItemsMasterItem, ItemMaster, EquipItemMaster, EquipItemStatusMaster, EquipItemAbilityMaster,
                 EquipItemLimitLevelMaster, EquipItemLimitBreakMaster, EquipItemEnhanceMaster, ItemPriceMaster,
                 EmblemItemMaster, ItemUseCategoryMaster, DressItemMaster, ItemPassportMaster, ItemPassportSetMaster,
                 PackageItemMaster, ItemLinkMaster);
};

} // namespace Tamsel
