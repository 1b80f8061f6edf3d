#pragma once

#include <tsl/ordered_map.h>

#include <vector>

namespace Engine {

/// A map that iterates in first-insertion order; assigning to a key keeps its place. Change a value during a walk
/// through `it.value()`. Inserting invalidates references, as in a vector.
template <class Key, class Value, class Hash = std::hash<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                                    std::vector<std::pair<Key, Value>>>;

} // namespace Engine
