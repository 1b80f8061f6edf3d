/*
 * Forwards to a MasterDataCache whose key is the pair of character and dress, so two dresses of
 * one character take two places in the queue.
 */
#pragma once

#include "masterdata/managers/MasterDataCache.h"

#include <cstdint>

namespace Tamsel {

/// A MasterDataCache by character and dress.
template <class T> class PCResourceCache {
public:
    explicit PCResourceCache(int queueLength) : _cache(queueLength) {}

    int QueueLength() const { return _cache.QueueLength(); }
    int Length() const { return _cache.Length(); }
    bool Full() const { return _cache.Full(); }

    std::optional<T> Find(int id, uint8_t dress) { return _cache.Find({id, dress}); }
    // The displaced value that the inner cache returns is dropped here; the OnRemove handler is
    // the way to hear of it.
    void Add(int id, uint8_t dress, T value) { _cache.Add({id, dress}, std::move(value)); }
    void AddTop(int id, uint8_t dress, T value) { _cache.AddTop({id, dress}, std::move(value)); }
    void Clear() { _cache.Clear(); }

    void SetOnRemove(Engine::Action<int, uint8_t, const T&> onRemove) {
        // Unpacks the pair for the handler, and replaces a handler set earlier.
        _cache.OnRemove = [onRemove](const Key& key, const T& value) { onRemove(key.first, key.second, value); };
    }

private:
    using Key = std::pair<int, uint8_t>;

    MasterDataCache<T, Key> _cache;
};

} // namespace Tamsel
