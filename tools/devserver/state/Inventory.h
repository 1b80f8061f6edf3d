#pragma once

#include "masterdata/enums/ResultCode.h"
#include "masterdata/item/ItemID.h"

namespace Tamsel::Server {

/// The things that a player owns by number: gems, coins, materials and the like.
struct Inventory {
    int Count(const ItemID& item) const;
    void Add(const ItemID& item, int count);

    /// Refuses the request when the player has too few, or the count is negative.
    void Spend(const ItemID& item, int count, ResultCode otherwise = ResultCode::ItemShort);

    /// In the order of first getting them. What has been used up stays, with 0.
    std::vector<ItemDetail> items;
    RECORD(Inventory, items);
};

} // namespace Tamsel::Server
