#pragma once

#include "masterdata/table/Rows.h"

#include <string>
#include <typeinfo>

namespace Tamsel {

// Searching a table's rows and indexing them by a column. Rows.h holds what a file needs to keep rows and look them up
// by key.

/// The first row that matches, or null.
template <class T, class Predicate> Row<T> FirstRow(const Rows<T>& rows, Predicate matches) {
    for (const Row<T>& row : rows) {
        if (matches(*row)) {
            return row;
        }
    }
    return nullptr;
}

/// The first row with that value in a column, or null.
template <class T, class Column, class Value> Row<T> FirstRow(const Rows<T>& rows, Column column, const Value& value) {
    return FirstRow(rows, [&](const T& row) { return row.*column == value; });
}

template <class T, class Predicate> Rows<T> RowsWhere(const Rows<T>& rows, Predicate matches) {
    Rows<T> found;
    for (const Row<T>& row : rows) {
        if (matches(*row)) {
            found.push_back(row);
        }
    }
    return found;
}

template <class T, class Column, class Value>
Rows<T> RowsWhere(const Rows<T>& rows, Column column, const Value& value) {
    return RowsWhere(rows, [&](const T& row) { return row.*column == value; });
}

/// The name of a row class without its namespaces, for messages.
std::string RowTypeName(const std::type_info& type);

[[noreturn]] void ThrowDuplicateKey(const std::type_info& rowType, int key);
[[noreturn]] void ThrowDuplicateKey(const std::type_info& rowType, const std::string& key);

/// Throws when two rows share a key.
template <class Key, class T, class Column> RowMap<Key, T> IndexRows(const Rows<T>& rows, Column column) {
    RowMap<Key, T> index;
    index.reserve(rows.size());
    for (const Row<T>& row : rows) {
        if (!index.emplace((*row).*column, row).second) {
            ThrowDuplicateKey(typeid(T), (*row).*column);
        }
    }
    return index;
}

} // namespace Tamsel
