#pragma once

#include <map>
#include <stdexcept>

/// Helpers for std::map, std::unordered_map and OrderedMap alike.
namespace Tamsel::DictionaryExtensions {

template <class Map> void AddUnique(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    if (!map.emplace(key, std::move(value)).second) {
        throw std::invalid_argument("an entry with the same key already exists");
    }
}

/// Every entry of both. Throws for a key that both have.
template <class Map> Map Merge(Map source, const Map& value) {
    for (const auto& [key, entry] : value) {
        AddUnique(source, key, entry);
    }
    return source;
}

template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& source, const typename Map::key_type& key,
                                            typename Map::mapped_type fallback = {}) {
    const auto found = source.find(key);
    return found == source.end() ? fallback : found->second;
}

template <class Map> auto AsSorted(const Map& source) {
    return std::map<typename Map::key_type, typename Map::mapped_type>(source.begin(), source.end());
}

/// True when the key was new.
template <class Map> bool AddOrSet(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    return map.insert_or_assign(key, std::move(value)).second;
}

} // namespace Tamsel::DictionaryExtensions

namespace Tamsel::DictionaryEx {

using DictionaryExtensions::GetValueOrDefault;

/// Despite its name it replaces an existing value.
template <class Map> void TryAdd(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    DictionaryExtensions::AddOrSet(map, key, std::move(value));
}

} // namespace Tamsel::DictionaryEx
