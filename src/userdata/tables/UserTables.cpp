/*
 * Stores and looks up the player's parties, dresses and item counts, with rules on what each table
 * accepts. Parties and dresses ignore null. Item counts are kept per category and then per id, and
 * a category never set reads as 0. One currency listener serves all UserItems; setting another
 * replaces it, and null turns it off.
 */
#include "userdata/tables/UserTables.h"

#include "masterdata/enums/ItemCategory.h"
#include "userdata/records/OwnedRecords.h"

#include <algorithm>

namespace Tamsel {
namespace {

void (*currencyChanged)() = nullptr;

} // namespace

void UserItems::SetOnCurrencyChanged(void (*listener)()) {
    currencyChanged = listener;
}

int UserPCKey(const UserCharacter& character) {
    return character.CharaID;
}

int64_t UserEquipKey(const UserEquipItem& equipment) {
    return equipment.UniqueID;
}

int UserMachinaKey(const UserGroupMachina& machina) {
    return machina.MachinaID;
}

void UserPartys::Set(int id, const std::shared_ptr<UserParty>& party) {
    if (party && Has(id)) {
        // Writes into the shared record, so one party set at 1 and then at 2 says 2 in both
        // places.
        party->PartyIndex = id;
        _list[id] = party;
    }
}

void UserDresses::Set(const std::shared_ptr<UserDress>& dress) {
    // Compares by value, so an equal dress in another object is dropped and the first stays.
    if (dress && std::ranges::none_of(_list, [&](const auto& held) { return held && *held == *dress; })) {
        _list.push_back(dress);
    }
}

void UserDresses::AddAll(const List& dresses) {
    for (const auto& dress : dresses) {
        Set(dress);
    }
}

int UserItems::operator[](const ItemID& item) const {
    const auto counts = ItemHaves.find(item.Category());
    return counts == ItemHaves.end() ? 0 : counts->second[item.ID()];
}

std::vector<ItemID> UserItems::GetKeys() const {
    std::vector<ItemID> keys;
    for (const auto& [category, counts] : ItemHaves) {
        for (const int id : counts.GetKeys()) {
            keys.emplace_back(category, id);
        }
    }
    return keys;
}

std::vector<int> UserItems::GetDatas() const {
    std::vector<int> counts;
    // Walks GetKeys so that both lists line up index by index.
    for (const ItemID& item : GetKeys()) {
        counts.push_back((*this)[item]);
    }
    return counts;
}

int UserItems::Set(ItemCategory category, int id, int num) {
    UserDataTabels<int, int>& counts = ItemHaves[category];
    const int before = counts[id];
    counts.Set(id, num);
    // Comes after the store, so the listener reads the new count. It is called even when the count
    // is unchanged.
    if (currencyChanged && (category == ItemCategory::Gem || category == ItemCategory::Coin)) {
        currencyChanged();
    }
    // The number passed in is the new count, not an amount to add: going from 30 to 50 returns 20.
    return num - before;
}

} // namespace Tamsel
