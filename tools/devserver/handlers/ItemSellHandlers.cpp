/*
 * Sells a list of items at their master prices. Everything sold is spent first while the proceeds
 * are summed per item, and only then are the sums added to the inventory and reported with the new
 * counts. Proceeds therefore cannot pay for a later entry of the same request.
 */
#include "api/records/EquipmentRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/state/Inventory.h"
#include "masterdata/EndPoint.h"
#include "masterdata/item/ItemsMasterItem.h"

#include <map>

namespace Tamsel::Server {
namespace {

ItemSellResponse SellItems(Call& call, const ItemSellRequest& request) {
    const ItemsMasterItem& rules = *call.Rules().ItemsItem;
    Inventory& inventory = call.Mine<Inventory>();
    Require(!request.SellItems.empty(), ResultCode::BadRequest);

    // Keyed by item, so two sold items that pay in the same currency share one entry in the
    // answer.
    std::map<ItemID, int> gains;
    for (const ItemUserDto& sold : request.SellItems) {
        const Row<RefItemMaster> item = rules[sold.ItemID];
        const auto* price = item ? EntryAt(rules.ItemPrice, item->PriceId) : nullptr;
        Require(price != nullptr, ResultCode::BadRequest);
        inventory.Spend(sold.ItemID, sold.Num);
        // Gives the sold item an entry with a gain of 0, and leaves a gain it already has
        // untouched.
        gains.try_emplace(sold.ItemID);
        for (const Row<ItemPriceMaster>& part : price->Gets()) {
            // A price part of 50 for 3 sold items adds 150.
            gains[ItemID(part->ExchangeCategory, part->ExchangeId)] += part->ExchangeNum * sold.Num;
        }
    }

    // The client learns what is left of the sold items from the same list.
    ItemSellResponse answer;
    for (const auto& [item, gain] : gains) {
        inventory.Add(item, gain);
        ItemGetResponse& entry = answer.GotItems.emplace_back();
        entry.ItemID = item;
        entry.Added = gain;
        // Counted after the addition, so it is the final amount.
        entry.Num = inventory.Count(item);
    }
    return answer;
}

const Routes routes = {Post(EndPoint::GetItemSell, &SellItems)};

} // namespace
} // namespace Tamsel::Server
