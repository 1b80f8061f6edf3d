#pragma once

#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemRows.h"
#include "masterdata/table/Rows.h"

namespace Tamsel::ItemIDEx {

/// Where it is used, found or sold: the master's links, and a stance's for a character's limit-break item once the
/// player has the character.
Rows<ItemLinkMaster> GetLinks(const ItemID& item);

} // namespace Tamsel::ItemIDEx
