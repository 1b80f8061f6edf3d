#pragma once

#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/item/ItemRows.h"
#include "masterdata/table/Rows.h"

namespace Tamsel {
class ItemID;
} // namespace Tamsel

namespace Tamsel::ItemIDEx {

// What the tables in use say of an item. A missing row is never an error.

/// The inventory page that lists it: coins are found among the consumables.
ItemCategory GetInventoryCategory(const std::optional<ItemID>& item);

/// "NoName" for an unknown item.
std::string GetName(const ItemID& item);

/// "NoData" for an unknown item.
std::string GetCaption(const ItemID& item);

// None for an item of a category that has no such trait.
Rarity GetRarity(const std::optional<ItemID>& item);
CharacterRole GetRole(const std::optional<ItemID>& item);
Element GetElement(const std::optional<ItemID>& item);

/// What selling it gives, as a key of ItemPriceMaster; 0 for nothing.
int16_t GetPriceId(const ItemID& item);
bool IsSellable(const ItemID& item);
bool IsStackable(const std::optional<ItemID>& item);

/// Whether it stands for paid and free gems together.
bool IsAllGem(const ItemID& item);

} // namespace Tamsel::ItemIDEx
