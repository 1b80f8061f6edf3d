/*
 * Lists the holders filled during an owner's life and disposes them when that owner is destroyed.
 * Install has to come before a holder's first use, because Joint ignores holders while no manager
 * is in force.
 */
#include "util/instances/StaticClassInScene.h"

#include <algorithm>

namespace Tamsel {

PerRun<std::unique_ptr<StaticClassInSceneMgr>> StaticClassInSceneMgr::instance;

void StaticClassInSceneMgr::Install(const Ref<Component>& owner) {
    if (!*instance && owner) {
        *instance = std::make_unique<StaticClassInSceneMgr>();
        owner->DestroyedEvent().Add(&DisposeAll);
    }
}

void StaticClassInSceneMgr::Joint(const Ref<StaticClassInSceneBase>& holder) {
    if (*instance) {
        (*instance)->_buff.push_back(holder);
    }
}

void StaticClassInSceneMgr::Remove(const Ref<StaticClassInSceneBase>& holder) {
    if (*instance) {
        std::erase((*instance)->_buff, holder);
    }
}

void StaticClassInSceneMgr::DisposeAll() {
    // A copy, because a holder's Dispose calls Remove, which erases from _buff during the loop.
    auto newestFirst = (*instance)->_buff;
    std::ranges::reverse(newestFirst);
    for (const auto& holder : newestFirst) {
        if (holder) {
            holder->Dispose();
        }
    }
    // Comes last, and lets the next Install take effect.
    instance->reset();
}

} // namespace Tamsel
