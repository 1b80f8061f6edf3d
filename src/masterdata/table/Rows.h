#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Record.h"

#include <memory>
#include <vector>

namespace Tamsel {

/// A row of a master table. It never changes, and it outlives a reload for as long as someone holds it.
template <class T> using Row = std::shared_ptr<const T>;

/// A table, or some of its rows, in table order. No entry is null.
template <class T> using Rows = std::vector<Row<T>>;

/// Rows by a unique key, in table order.
template <class Key, class T> using RowMap = Engine::OrderedMap<Key, Row<T>>;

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

} // namespace Tamsel
