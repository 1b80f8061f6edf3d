#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Record.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel {

/// A row of a master table. It never changes, and it outlives a reload for as long as someone holds it.
template <class T> using Row = std::shared_ptr<const T>;

/// A table, or some of its rows, in table order. No entry is null.
template <class T> using Rows = std::vector<Row<T>>;

/// Rows by a unique key, in table order.
template <class Key, class T> using RowMap = Engine::OrderedMap<Key, Row<T>>;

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

/// What a map of pointers holds under a key, or null.
template <class Map> typename Map::mapped_type RowAt(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

/// The entry of a map of values, or null. It lives as long as the map.
template <class Map> const typename Map::mapped_type* EntryAt(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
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
