#pragma once

#include "Prelude.h"
#include "engine/core/OrderedMap.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/item/ItemID.h"
#include "userdata/records/OwnedRecordsFwd.h"
#include "userdata/tables/IUserTableRefarence.h"

#include <numeric>

namespace Tamsel {

/// A table by key, in the order in which the keys were first stored.
template <class KEY, class VAL> class UserDataTabels : public IUserTable<KEY, VAL> {
public:
    VAL operator[](const KEY& key) const override {
        const auto found = Haves.find(key);
        return found == Haves.end() ? VAL{} : found->second;
    }

    int Count() const override { return static_cast<int>(Haves.size()); }
    std::vector<KEY> GetKeys() const override { return Column(&std::pair<KEY, VAL>::first); }
    std::vector<VAL> GetDatas() const override { return Column(&std::pair<KEY, VAL>::second); }
    void Clear() override { Haves.clear(); }

    void Set(const KEY& key, VAL val) { Haves.insert_or_assign(key, std::move(val)); }
    void Remove(const KEY& key) { Haves.erase(key); }

private:
    template <class T> std::vector<T> Column(T std::pair<KEY, VAL>::* half) const {
        std::vector<T> column;
        column.reserve(Haves.size());
        for (const auto& entry : Haves) {
            column.push_back(entry.*half);
        }
        return column;
    }

    OrderedMap<KEY, VAL> Haves;
};

/// A table of records that carry their own key, which `Key` reads.
template <class KEY, class Record, KEY (*Key)(const Record&)>
class UserRecordTable : public UserDataTabels<KEY, std::shared_ptr<Record>> {
public:
    /// Null is skipped.
    void Set(const std::shared_ptr<Record>& record) {
        if (record) {
            UserDataTabels<KEY, std::shared_ptr<Record>>::Set(Key(*record), record);
        }
    }

    void SetAll(const std::vector<std::shared_ptr<Record>>& records) {
        for (const auto& record : records) {
            Set(record);
        }
    }
};

// The keys of the tables below, read in the source, so that holding a table does not read the records.
int UserPCKey(const UserCharacter& character);
int64_t UserEquipKey(const UserEquipItem& equipment);
int UserMachinaKey(const UserGroupMachina& machina);

using UserPCs = UserRecordTable<int, UserCharacter, &UserPCKey>;
using UserEquips = UserRecordTable<int64_t, UserEquipItem, &UserEquipKey>;
using UserMachinas = UserRecordTable<int, UserGroupMachina, &UserMachinaKey>;

/// A table whose keys are positions.
template <class Record> class UserListTable : public IUserTable<int, std::shared_ptr<Record>> {
public:
    using List = std::vector<std::shared_ptr<Record>>;

    std::shared_ptr<Record> operator[](const int& index) const override { return Has(index) ? _list[index] : nullptr; }
    int Count() const override { return static_cast<int>(_list.size()); }

    std::vector<int> GetKeys() const override {
        std::vector<int> keys(_list.size());
        std::iota(keys.begin(), keys.end(), 0);
        return keys;
    }

    List GetDatas() const override { return _list; }
    void Clear() override { _list.clear(); }
    void Set(List list) { _list = std::move(list); }

protected:
    bool Has(int index) const { return index >= 0 && index < Count(); }

    List _list;
};

/// The parties.
class UserPartys : public UserListTable<UserParty> {
public:
    using UserListTable::Set;

    /// Replaces a party that is there, and tells it its index.
    void Set(int id, const std::shared_ptr<UserParty>& party);
};

/// The outfits.
class UserDresses : public UserListTable<UserDress> {
public:
    using UserListTable::Set;

    /// Adds one that is not held yet.
    void Set(const std::shared_ptr<UserDress>& dress);
    void AddAll(const List& dresses);
};

/// The emblems by id, each with its own Read mark.
class UserEmblems : public UserDataTabels<int, std::shared_ptr<ItemID>> {
public:
    void Set(const ItemID& emblem) { UserDataTabels::Set(emblem.ID(), std::make_shared<ItemID>(emblem)); }
};

/// The count of everything that stacks, category by category. Counts of 0 stay listed.
class UserItems : public IUserTable<ItemID, int> {
public:
    int operator[](const ItemID& item) const override;
    int Count() const override { return static_cast<int>(GetKeys().size()); }
    std::vector<ItemID> GetKeys() const override;
    std::vector<int> GetDatas() const override;
    void Clear() override { ItemHaves.clear(); }

    /// Stores the new count and gives how much it rose. Gems and coins tell the listener, which refreshes the
    /// home screen's header.
    int Set(ItemCategory category, int id, int num);

    /// The listener lives as long as the program; null takes it back.
    static void SetOnCurrencyChanged(void (*listener)());

    /// The same for each entry of an answer's list of ItemID and Num.
    void SetAll(const auto& entries) {
        for (const auto& entry : entries) {
            Set(entry.ItemID.Category(), entry.ItemID.ID(), entry.Num);
        }
    }

private:
    OrderedMap<ItemCategory, UserDataTabels<int, int>> ItemHaves;
};

} // namespace Tamsel
