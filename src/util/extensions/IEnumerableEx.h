#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "util/extensions/DictionaryExtensions.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <vector>

/// Helpers for sequences. A key selector is a lambda or a pointer to a member.
namespace Tamsel::IEnumerableEx {

/// `visit` takes the item, or the item and its index.
template <class Items, class Visit> void ForEach(const Items& items, Visit visit) {
    for (int index = 0; const auto& item : items) {
        if constexpr (std::is_invocable_v<Visit&, decltype(item), int>) {
            visit(item, index++);
        } else {
            visit(item);
        }
    }
}

/// The first item of each key, in order.
template <class T, class Select> std::vector<T> Distinct(std::vector<T> items, Select key) {
    std::unordered_set<std::decay_t<std::invoke_result_t<Select&, const T&>>> seen;
    std::erase_if(items, [&](const T& item) { return !seen.insert(std::invoke(key, item)).second; });
    return items;
}

/// -1 when it is not there. A null item is never found.
template <class Items, class T> int IndexOf(const Items& items, const T& item) {
    if constexpr (requires { item.operator->(); }) {
        if (!item) {
            return -1;
        }
    }
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(std::distance(items.begin(), found));
}

/// A stable ordering under construction; ties keep their first order, also when descending.
template <class T> class Ordering {
public:
    explicit Ordering(std::vector<T> items) : _items(std::move(items)) {}

    template <class Select> Ordering ThenBy(Select key, bool ascending = true) && {
        _before.push_back([key, ascending](const T& a, const T& b) {
            return std::invoke(key, ascending ? a : b) < std::invoke(key, ascending ? b : a);
        });
        return std::move(*this);
    }

    std::vector<T> ToList() && {
        std::stable_sort(_items.begin(), _items.end(), [this](const T& a, const T& b) {
            for (const auto& before : _before) {
                if (const bool first = before(a, b); first || before(b, a)) {
                    return first;
                }
            }
            return false;
        });
        return std::move(_items);
    }

private:
    std::vector<T> _items;
    std::vector<std::function<bool(const T&, const T&)>> _before;
};

/// `OrderBy(rows, &Row::Level, false).ThenBy(&Row::Id).ToList()`
template <class T, class Select> Ordering<T> OrderBy(std::vector<T> items, Select key, bool ascending = true) {
    return Ordering<T>(std::move(items)).ThenBy(key, ascending);
}

/// `key` takes the item and its index. Throws for a repeated key.
template <class T, class Select> auto ToDictionary(const std::vector<T>& items, Select key) {
    Engine::OrderedMap<std::decay_t<std::invoke_result_t<Select&, const T&, int>>, T> map;
    ForEach(items, [&](const T& item, int index) { DictionaryExtensions::AddUnique(map, key(item, index), item); });
    return map;
}

template <class T> std::vector<T> Shuffle(std::vector<T> items) {
    for (int count = static_cast<int>(items.size()); count > 1; --count) {
        std::swap(items[count - 1], items[Engine::Random::Range(0, count)]);
    }
    return items;
}

} // namespace Tamsel::IEnumerableEx

namespace Tamsel::ListExtensions {

template <class T> void AddIfNotExist(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

} // namespace Tamsel::ListExtensions

namespace Tamsel::ArrayEx {

/// Throws for a repeated key.
template <class T, class SelectKey, class SelectValue>
auto ToDictionary(const std::vector<T>& items, SelectKey key, SelectValue value) {
    Engine::OrderedMap<std::decay_t<std::invoke_result_t<SelectKey&, const T&>>,
                       std::decay_t<std::invoke_result_t<SelectValue&, const T&>>>
        map;
    for (const T& item : items) {
        DictionaryExtensions::AddUnique(map, std::invoke(key, item), std::invoke(value, item));
    }
    return map;
}

} // namespace Tamsel::ArrayEx
