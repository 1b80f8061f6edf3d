/*
 * Keeps one instance per type: the first one added holds the place until it is removed or no
 * longer alive.
 */
#include "util/instances/UniqueInstanceObjectManager.h"

namespace Tamsel {

void UniqueInstanceObjectManager::Add(std::type_index key, const Ref<UniqueInstanceObjectBase>& instance) {
    if (!GetInstance(key)) {
        _buffer[key] = instance;
    }
}

void UniqueInstanceObjectManager::Remove(std::type_index key, const Ref<UniqueInstanceObjectBase>& instance) {
    // A second instance that never got the place must not take the first one's entry with it.
    if (GetInstance(key) == instance) {
        _buffer.erase(key);
    }
}

Ref<UniqueInstanceObjectBase> UniqueInstanceObjectManager::GetInstance(std::type_index key) const {
    const auto found = _buffer.find(key);
    return found == _buffer.end() ? nullptr : found->second;
}

} // namespace Tamsel
