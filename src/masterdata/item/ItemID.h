#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/ItemCategoryFwd.h"

#include <compare>
#include <functional>
#include <optional>
#include <vector>

namespace Tamsel {

/// Names anything that a player can own: a category and an id within it. ItemIDEx tells what the tables say of it.
class ItemID {
public:
    static const ItemID None;

    /// What an identity is until it has been given a value.
    static const ItemID Empty;

    constexpr ItemID() = default;
    constexpr ItemID(ItemCategory category, int id) : _caregory(category), _id(id) {}

    /// The identities of the kinds of item. They are made in the source, which knows the categories' members, so that
    /// a file that only holds an identity does not read them.
    static ItemID Gem(GemCategory gem);
    static ItemID Coin(CoinCategory coin);
    static ItemID GrowthItem(int id);
    static ItemID ConsumptionItem(int id);
    static ItemID KeyItem(int id);
    static ItemID Equipment(int id);
    static ItemID Character(int id);
    static ItemID Event(int id);

    constexpr ItemCategory Category() const { return _caregory; }
    constexpr int ID() const { return _id; }

    /// Whether the player has seen it. Takes no part in comparisons.
    bool Read() const { return _read; }
    void SetRead(bool read) { _read = read; }

    /// Negative, zero or positive, by category and then by id. Every identity comes before none.
    int Comp(const std::optional<ItemID>& other) const;

    constexpr bool Equals(const ItemID& other) const { return _caregory == other._caregory && _id == other._id; }
    constexpr int GetHashCode() const { return static_cast<int>(_caregory) ^ _id; }

    friend constexpr bool operator==(const ItemID& a, const ItemID& b) { return a.Equals(b); }
    friend constexpr std::weak_ordering operator<=>(const ItemID& a, const ItemID& b) {
        return a._caregory != b._caregory ? a._caregory <=> b._caregory : a._id <=> b._id;
    }

    RECORD(ItemID);
    static void Refine(Engine::Describer<ItemID>& type);

private:
    ItemCategory _caregory{}; // None
    int _id = -1;
    bool _read = false;
};

inline constexpr ItemID ItemID::None{ItemCategory{}, 0};
inline constexpr ItemID ItemID::Empty{};

/// An identity as the server's records carry it.
struct HttpItemID : ItemID {
    constexpr HttpItemID() : ItemID(None) {}
    constexpr HttpItemID(ItemCategory category, int id) : ItemID(category, id) {}
    constexpr HttpItemID(const ItemID& item) : ItemID(item) {}

    DERIVED_RECORD(HttpItemID, ItemID);
};

/// So many of one item.
struct ItemDetail : ItemID {
    constexpr ItemDetail() = default;
    constexpr ItemDetail(const ItemID& item, int count) : ItemID(item), ItemNum(count) {}

    int ItemNum = 0;

    DERIVED_RECORD(ItemDetail, ItemID, ItemNum);
};

struct ItemDetails {
    std::vector<ItemDetail> Details;

    RECORD(ItemDetails, Details);
};

} // namespace Tamsel

template <> struct std::hash<Tamsel::ItemID> {
    size_t operator()(const Tamsel::ItemID& item) const { return static_cast<size_t>(item.GetHashCode()); }
};
