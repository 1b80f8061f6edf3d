#pragma once

#include "masterdata/table/Rows.h"

#include <map>
#include <unordered_map>

namespace Tamsel {

namespace TblDetail {
[[noreturn]] void ThrowMissing(const std::type_info& elementType, int id);
[[noreturn]] void ThrowMissing(const std::type_info& elementType, int firstKey, int id);
} // namespace TblDetail

/// Rows, or further tables, by one number in ascending order. Unlike MasterTbl, a later entry replaces an earlier one.
template <class T> class TblDict {
public:
    /// Throws for an id without an entry.
    const Row<T>& operator[](int id) const {
        const Row<T>* entry = EntryAt(_entries, id);
        if (!entry) {
            TblDetail::ThrowMissing(typeid(T), id);
        }
        return *entry;
    }

    Row<T> Get(int id) const { return RowAt(_entries, id); }
    Row<T> First() const { return _entries.empty() ? nullptr : _entries.begin()->second; }

    void Do(auto&& visit) const {
        for (const auto& [id, entry] : _entries) {
            visit(entry);
        }
    }

    void Set(int id, Row<T> entry) { _entries.insert_or_assign(id, std::move(entry)); }

    /// The entry under `id`, null where there was none, to be filled in while the table is built.
    Row<T>& Slot(int id) { return _entries[id]; }
    void Clear(int id) { _entries.erase(id); }

private:
    std::map<int, Row<T>> _entries;
};

/// A TblDict for each first key.
template <class T> class Tbl {
public:
    /// Throws for a pair without an entry.
    const Row<T>& At(int firstKey, int id) const {
        const TblDict<T>* inner = EntryAt(_inner, firstKey);
        if (!inner) {
            TblDetail::ThrowMissing(typeid(T), firstKey, id);
        }
        return (*inner)[id];
    }

    Row<T> Get(int firstKey, int id) const {
        const TblDict<T>* inner = EntryAt(_inner, firstKey);
        return inner ? inner->Get(id) : nullptr;
    }

    Row<T> First(int firstKey) const {
        const TblDict<T>* inner = EntryAt(_inner, firstKey);
        return inner ? inner->First() : nullptr;
    }

    /// Visits the entries of one first key, by ascending id.
    void Do(int firstKey, auto&& visit) const {
        if (const TblDict<T>* inner = EntryAt(_inner, firstKey)) {
            inner->Do(visit);
        }
    }

    void Do(auto&& visit) const {
        for (const auto& [firstKey, inner] : _inner) {
            inner.Do(visit);
        }
    }

    void Set(int firstKey, int id, Row<T> entry) { _inner[firstKey].Set(id, std::move(entry)); }
    void Clear(int firstKey) { _inner.erase(firstKey); }

    /// While building a table of tables: the one under this pair, made on first use.
    T& Nested(int firstKey, int id) {
        Row<T>& entry = _inner[firstKey].Slot(id);
        if (!entry) {
            entry = std::make_shared<T>();
        }
        return const_cast<T&>(*entry);
    }

private:
    std::unordered_map<int, TblDict<T>> _inner;
};

/// Tables of two to five keys. A key is a column or a function of the row. A later row of the same keys wins.
namespace IEnumrableEx {

template <class T> Tbl<T> ToTbl(const Rows<T>& rows, auto a, auto b) {
    Tbl<T> table;
    for (const Row<T>& row : rows) {
        table.Set(std::invoke(a, *row), std::invoke(b, *row), row);
    }
    return table;
}

template <class T> Tbl<TblDict<T>> ToTbl(const Rows<T>& rows, auto a, auto b, auto c) {
    Tbl<TblDict<T>> table;
    for (const Row<T>& row : rows) {
        table.Nested(std::invoke(a, *row), std::invoke(b, *row)).Set(std::invoke(c, *row), row);
    }
    return table;
}

template <class T> Tbl<Tbl<T>> ToTbl(const Rows<T>& rows, auto a, auto b, auto c, auto d) {
    Tbl<Tbl<T>> table;
    for (const Row<T>& row : rows) {
        table.Nested(std::invoke(a, *row), std::invoke(b, *row)).Set(std::invoke(c, *row), std::invoke(d, *row), row);
    }
    return table;
}

template <class T> Tbl<Tbl<TblDict<T>>> ToTbl(const Rows<T>& rows, auto a, auto b, auto c, auto d, auto e) {
    Tbl<Tbl<TblDict<T>>> table;
    for (const Row<T>& row : rows) {
        table.Nested(std::invoke(a, *row), std::invoke(b, *row))
            .Nested(std::invoke(c, *row), std::invoke(d, *row))
            .Set(std::invoke(e, *row), row);
    }
    return table;
}

} // namespace IEnumrableEx

using IEnumrableEx::ToTbl;

} // namespace Tamsel
