#pragma once

#include "masterdata/item/EquipmentRows.h"
#include "masterdata/item/ItemRows.h"
#include "masterdata/table/Rows.h"

namespace Tamsel {

class ItemID;

/// Finds the rows of items and equipment.
class ItemMasterManager {
public:
    Row<RefItemMaster> operator[](const ItemID& item) const;
    static Row<EquipItemMaster> GetEquipItem(int equipmentId);

    /// The special illustration that an item is, or that a dress item shows.
    static std::optional<ItemID> GetSpecialIllust(const ItemID& item);
};

} // namespace Tamsel
