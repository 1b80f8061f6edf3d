/*
 * Keeps one list of pools per run, which each PrefabPooler joins when created and leaves when
 * destroyed. Lookups walk it in order of joining, and a name that matches none can fall back to
 * the shared generator that does not pool.
 */
#include "util/pooling/PrefabPoolerManager.h"

#include "util/pooling/PrefabPooler.h"

namespace Tamsel {
namespace {
PerRun<PrefabPoolerManager> instance;
} // namespace

PrefabPoolerManager& PrefabPoolerManager::Instance() {
    return *instance;
}

void PrefabPoolerManager::Add(const Ref<PrefabPooler>& pooler) {
    if (!ExistPooler(pooler)) {
        instance->_buff.push_back(pooler);
    }
}

void PrefabPoolerManager::Remove(const Ref<PrefabPooler>& pooler) {
    std::erase(instance->_buff, pooler);
}

bool PrefabPoolerManager::ExistPooler(const Ref<PrefabPooler>& pooler) {
    return pooler && std::ranges::count(instance->_buff, pooler) > 0;
}

Ref<PrefabPooler> PrefabPoolerManager::FindPooler(std::string_view name) {
    for (const Ref<PrefabPooler>& pooler : instance->_buff) {
        if (pooler && pooler->AccessName() == name) {
            return pooler;
        }
    }
    return nullptr;
}

// Gives a generator in either case, which PrefabSpawnObject relies on by not checking for null.
Ref<IObjectGenerator> PrefabPoolerManager::FindOrSimpleGanarator(std::string_view name) {
    if (const auto pooler = FindPooler(name)) {
        return pooler;
    }
    return SimplePooler();
}

void PrefabPoolerManager::Dispose() {
    // The list is moved out first, because a pool that is destroyed calls Remove, which would
    // erase from the list during the loop.
    for (const Ref<PrefabPooler>& pooler : std::exchange(_buff, {})) {
        if (pooler) {
            Destroy(pooler->Owner());
        }
    }
}

} // namespace Tamsel
