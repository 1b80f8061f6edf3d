#pragma once

#include "engine/core/Function.h"

#include <algorithm>
#include <list>
#include <optional>

namespace Tamsel {

template <class T, class Key = int> struct MasterDataCacheNode {
    Key ID;
    T Value;
};

/// Keeps the values that were used last, up to a number of them.
template <class T, class Key = int> class MasterDataCache {
public:
    explicit MasterDataCache(int queueLength) : _queueLength(queueLength) {}

    int QueueLength() const { return _queueLength; }
    int Length() const { return static_cast<int>(_list.size()); }
    bool Full() const { return Length() >= _queueLength; }

    /// Counts as a use.
    std::optional<T> Find(const Key& id) { return Refresh(id) ? std::optional(_list.back().Value) : std::nullopt; }

    /// Stores a value as the latest used, and gives the one that had to go. A key that is there keeps its old value.
    std::optional<T> Add(const Key& id, T value) {
        if (Refresh(id)) {
            return std::nullopt;
        }
        _list.push_back({id, std::move(value)});
        if (Length() <= _queueLength) {
            return std::nullopt;
        }
        Entry oldest = Take(_list.begin());
        OnRemove(oldest.ID, oldest.Value);
        return std::move(oldest.Value);
    }

    /// Like Add, but the value is the next to go, and OnRemove does not hear of the one that it displaces.
    std::optional<T> AddTop(const Key& id, T value) {
        if (Refresh(id)) {
            return std::nullopt;
        }
        _list.push_front({id, std::move(value)});
        if (Length() <= std::max(_queueLength, 1)) {
            return std::nullopt;
        }
        return Take(std::next(_list.begin())).Value;
    }

    void Clear() {
        for (const Entry& entry : std::exchange(_list, {})) {
            OnRemove(entry.ID, entry.Value);
        }
    }

    Engine::Action<const Key&, const T&> OnRemove;

private:
    using Entry = MasterDataCacheNode<T, Key>;

    /// Moves the key's entry to the back; false when there is none.
    bool Refresh(const Key& id) {
        const auto entry = std::ranges::find(_list, id, &Entry::ID);
        if (entry == _list.end()) {
            return false;
        }
        _list.splice(_list.end(), _list, entry);
        return true;
    }

    Entry Take(typename std::list<Entry>::iterator place) {
        Entry entry = std::move(*place);
        _list.erase(place);
        return entry;
    }

    int _queueLength;

    /// The latest used is last.
    std::list<Entry> _list;
};

} // namespace Tamsel
