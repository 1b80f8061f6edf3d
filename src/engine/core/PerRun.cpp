#include "engine/core/PerRun.h"

#include <mutex>
#include <optional>
#include <vector>

namespace Engine {
namespace {

struct Made {
    std::atomic<void*>* slot;
    void (*destroy)(void*);
};

struct Registry {
    // Recursive, because one value's constructor may use another.
    std::recursive_mutex lock;
    std::vector<Made> made;

    std::optional<Made> TakeNewest() {
        const std::scoped_lock guard(lock);
        if (made.empty()) {
            return std::nullopt;
        }
        const Made newest = made.back();
        made.pop_back();
        return newest;
    }
};

Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

} // namespace

void* PerRunBase::Create(void* (*make)(), void (*destroy)(void*)) {
    Registry& registry = TheRegistry();
    const std::scoped_lock guard(registry.lock);
    if (!_value) {
        _value = make();
        registry.made.push_back({&_value, destroy});
    }
    return _value;
}

void PerRunBase::ResetAll() {
    // A destructor that uses a value which is already gone makes a new one, and that is destroyed in its turn.
    while (const auto made = TheRegistry().TakeNewest()) {
        made->destroy(made->slot->exchange(nullptr));
    }
}

} // namespace Engine
