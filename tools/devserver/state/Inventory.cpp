/*
 * Keeps one counter for each item, matched by its ItemID alone and not by the number held.
 */
#include "devserver/state/Inventory.h"

#include "devserver/core/Refusal.h"

namespace Tamsel::Server {

int Inventory::Count(const ItemID& item) const {
    const auto found = std::ranges::find_if(items, [&](const ItemID& owned) { return owned == item; });
    return found == items.end() ? 0 : found->ItemNum;
}

void Inventory::Add(const ItemID& item, int count) {
    const auto found = std::ranges::find_if(items, [&](const ItemID& owned) { return owned == item; });
    if (found != items.end()) {
        // A negative count takes away; Spend checks beforehand that enough is there.
        found->ItemNum += count;
    } else if (count != 0) {
        items.emplace_back(item, count);
    }
}

void Inventory::Spend(const ItemID& item, int count, ResultCode otherwise) {
    // A negative count must be refused, as negating it below would add items.
    Require(count >= 0 && Count(item) >= count, otherwise);
    Add(item, -count);
}

} // namespace Tamsel::Server
