#pragma once

#include "util/instances/SingltonSafe.h"
#include "util/instances/UniqueInstanceObject.h"

#include <typeindex>
#include <unordered_map>

namespace Tamsel {

/// The registry behind UniqueInstanceObject.
class UniqueInstanceObjectManager final : public SingltonSafe<UniqueInstanceObjectManager> {
public:
    /// A live instance that is already registered stays.
    void Add(std::type_index key, const Ref<UniqueInstanceObjectBase>& instance);
    void Remove(std::type_index key, const Ref<UniqueInstanceObjectBase>& instance);
    Ref<UniqueInstanceObjectBase> GetInstance(std::type_index key) const;

private:
    std::unordered_map<std::type_index, Ref<UniqueInstanceObjectBase>> _buffer;
};

} // namespace Tamsel
