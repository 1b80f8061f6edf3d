/*
 * Makes identities for the kinds of item, describes their fields, and orders them. Gems and coins
 * take their enum's number as the id, while the other kinds take the id that they are given.
 */
#include "masterdata/item/ItemID.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/ItemCategory.h"

namespace Tamsel {

// An identity that has not been given one, and ItemID::None, hold the category's zero.
static_assert(ItemCategory{} == ItemCategory::None);

ItemID ItemID::Gem(GemCategory gem) {
    return {ItemCategory::Gem, static_cast<int>(gem)};
}

ItemID ItemID::Coin(CoinCategory coin) {
    return {ItemCategory::Coin, static_cast<int>(coin)};
}

ItemID ItemID::GrowthItem(int id) {
    return {ItemCategory::GrowthItem, id};
}

ItemID ItemID::ConsumptionItem(int id) {
    return {ItemCategory::ConsumptionItem, id};
}

ItemID ItemID::KeyItem(int id) {
    return {ItemCategory::KeyItem, id};
}

ItemID ItemID::Equipment(int id) {
    return {ItemCategory::Equipment, id};
}

ItemID ItemID::Character(int id) {
    return {ItemCategory::Character, id};
}

ItemID ItemID::Event(int id) {
    return {ItemCategory::Event, id};
}

void ItemID::Refine(Engine::Describer<ItemID>& type) {
    type.Field("Category", &ItemID::_caregory).aliases = {"_caregory"};
    type.Field("ID", &ItemID::_id).aliases = {"_id"};
    type.Field("Read", &ItemID::_read);
}

int ItemID::Comp(const std::optional<ItemID>& other) const {
    if (!other) {
        // An absent identity sorts last.
        return -1;
    }
    if (_caregory == other->_caregory) {
        // Only the sign counts: within one category, id 3 against id 5 gives -2. Read is left out,
        // so a seen and an unseen item compare as equal.
        return _id - other->_id;
    }
    // Categories sort by their enum numbers, whatever the ids.
    return static_cast<int>(_caregory) - static_cast<int>(other->_caregory);
}

} // namespace Tamsel
