/*
 * Turns the items spent on opening a room into item count records.
 */
#include "api/realtime/BattleParams.h"

#include "api/records/OwnedItemRecords.h"

namespace Tamsel::Battle {

std::vector<UserItemDataResponse> MultiBattleCreateParam::Items() const {
    std::vector<UserItemDataResponse> items;
    // Without a list of used items the result is empty.
    if (UsedItems) {
        for (const Entities::ItemInfo& used : *UsedItems) {
            items.push_back({HttpItemID(used.ItemCategory, used.ItemId), used.Num});
        }
    }
    return items;
}

} // namespace Tamsel::Battle
