#pragma once

#include "masterdata/table/Rows.h"

#include <map>
#include <ranges>
#include <unordered_map>

namespace Tamsel {

namespace MasterTblDetail {
void WarnOfMissingKey(const std::type_info& rowType, int key);
[[noreturn]] void ThrowExistingKey(const std::type_info& rowType, int key);
} // namespace MasterTblDetail

/// Rows by one number, in ascending order.
template <class T> class MasterTbl {
public:
    /// Null, with a warning, for a key without a row.
    Row<T> operator[](int key) const {
        Row<T> row = RowAt(_dict, key);
        if (!row) {
            MasterTblDetail::WarnOfMissingKey(typeid(T), key);
        }
        return row;
    }

    bool Exist(int key) const { return _dict.contains(key); }

    /// The row of the highest positive key that is not above `key`; failing that, the row of key 0, or null.
    Row<T> Neer(int key) const {
        auto floor = _dict.upper_bound(key);
        if (floor != _dict.begin() && (--floor)->first > 0) {
            return floor->second;
        }
        return RowAt(_dict, 0);
    }

    /// Throws when the key is taken.
    void Add(int key, Row<T> row) {
        const size_t countBefore = _dict.size();
        _dict.try_emplace(_dict.end(), key, std::move(row));
        if (_dict.size() == countBefore) {
            MasterTblDetail::ThrowExistingKey(typeid(T), key);
        }
    }

    auto MasterDatas() const { return std::views::values(_dict); }
    auto Keys() const { return std::views::keys(_dict); }

private:
    std::map<int, Row<T>> _dict;
};

/// Rows by two numbers.
template <class T> class MasterNestTbl {
public:
    /// Null for a key without rows. The inner table lives as long as this one.
    const MasterTbl<T>* operator[](int firstKey) const { return EntryAt(_dict, firstKey); }

    bool Exist(int firstKey) const { return _dict.contains(firstKey); }
    void Add(int firstKey, int secondKey, Row<T> row) { _dict[firstKey].Add(secondKey, std::move(row)); }

    /// MasterTbl::Neer among the rows of the first key.
    Row<T> Neer(int firstKey, int secondKey) const {
        const MasterTbl<T>* inner = (*this)[firstKey];
        return inner ? inner->Neer(secondKey) : nullptr;
    }

private:
    std::unordered_map<int, MasterTbl<T>> _dict;
};

// A key is a column or a function of the row. Both throw on a repeated key.

template <class T> MasterTbl<T> ToMasterTbl(const Rows<T>& rows, auto key) {
    MasterTbl<T> table;
    for (const Row<T>& row : rows) {
        table.Add(std::invoke(key, *row), row);
    }
    return table;
}

template <class T> MasterNestTbl<T> ToMasterNestTbl(const Rows<T>& rows, auto firstKey, auto secondKey) {
    MasterNestTbl<T> table;
    for (const Row<T>& row : rows) {
        table.Add(std::invoke(firstKey, *row), std::invoke(secondKey, *row), row);
    }
    return table;
}

} // namespace Tamsel
