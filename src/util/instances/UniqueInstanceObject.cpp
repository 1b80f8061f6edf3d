/*
 * Ties an object's entry in the type registry to its life, so that Find can look it up by type.
 */
#include "util/instances/UniqueInstanceObject.h"

#include "util/instances/UniqueInstanceObjectManager.h"

namespace Tamsel {

Ref<UniqueInstanceObjectBase> UniqueInstanceObjectBase::Find(const std::type_info& key) {
    const auto registry = UniqueInstanceObjectManager::Instance();
    return registry ? registry->GetInstance(key) : nullptr;
}

void UniqueInstanceObjectBase::WhenCreated() {
    if (const auto registry = UniqueInstanceObjectManager::Instance()) {
        // Registered before AwakeObject, so that an override can already reach the instance.
        registry->Add(InstanceKey(), this);
    }
    AwakeObject();
}

void UniqueInstanceObjectBase::WhenDestroyed() {
    // Runs before the removal, so the override still finds the instance.
    DestoryObject();
    if (const auto registry = UniqueInstanceObjectManager::Instance()) {
        registry->Remove(InstanceKey(), this);
    }
}

} // namespace Tamsel
