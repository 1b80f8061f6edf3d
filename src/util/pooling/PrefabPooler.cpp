/*
 * Hands out copies of templates and takes them back into one idle queue per template. A spawn
 * tries that queue first and instantiates only when it yields nothing usable; the first instance
 * made of a template is the source of the later ones. The PrefabPoolNode on each copy names its
 * template and its pool, which is how a copy finds its way back. The pool is listed in
 * PrefabPoolerManager from its creation to its destruction.
 */
#include "util/pooling/PrefabPooler.h"

#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "util/pooling/PrefabPoolerManager.h"

namespace Tamsel {
namespace {

void DestroyObjectOf(const Ref<PrefabPoolNode>& node) {
    if (node) {
        Destroy(node->Owner());
    }
}

} // namespace

DESCRIBE(PrefabPooler) {
    FIELDS(_accessName, _objectFolder, _storageOriginal, _limit);
}

Ref<PrefabPooler> PrefabPooler::FindPooler(std::string_view accessName) {
    return PrefabPoolerManager::FindPooler(accessName);
}

Ref<IObjectGenerator> PrefabPooler::FindOrSimpleGanarator(std::string_view accessName) {
    return PrefabPoolerManager::FindOrSimpleGanarator(accessName);
}

void PrefabPooler::WhenCreated() {
    PrefabPoolerManager::Add(this);
}

void PrefabPooler::WhenDestroyed() {
    PrefabPoolerManager::Remove(this);
}

Ref<Node> PrefabPooler::Spawn(const Ref<Node>& prefab, const Ref<Node>& parent) {
    return prefab ? &SpawnPoolerObj(prefab, parent)->Owner() : nullptr;
}

Ref<PrefabPoolNode> PrefabPooler::SpawnPoolerObj(const Ref<Node>& prefab, const Ref<Node>& parent) {
    if (const auto idle = Dequeue(prefab)) {
        idle->SetDefault(parent);
        return idle;
    }
    Ref<PrefabPoolNode> first = _firstnode[prefab];
    // Also true when the earlier first instance has been destroyed meanwhile; a new one then takes
    // its place.
    if (!first) {
        first = Instantiate(prefab, parent)->GetOrAddComponent<PrefabPoolNode>();
        first->original = prefab;
        first->pooler = this;
        first->ResetTrans();
        _firstnode[prefab] = first;
        // Without master copies the first instance goes to the caller like any other. Otherwise it
        // is put to sleep and the caller gets a copy of it.
        if (!_storageOriginal) {
            return first;
        }
        first->Owner().SetActive(false);
    }
    // The copy must bring the first one's original and pooler with it, as neither is set here.
    const Ref<PrefabPoolNode> copy = Instantiate(first, parent);
    copy->Owner().SetName(prefab->Name());
    copy->ResetTrans();
    return copy;
}

// Takes entries from the front until one is usable. Those destroyed while they waited are dropped,
// and those that someone activated while queued are destroyed, since they may be in use. Null
// means that the caller has to instantiate.
Ref<PrefabPoolNode> PrefabPooler::Dequeue(const Ref<Node>& prefab) {
    for (PrefabQueue& queue = _buff[prefab]; !queue.empty();) {
        const Ref<PrefabPoolNode> node = queue.front();
        queue.pop_front();
        if (!node) {
            Log::Warning("<color=orange>Warning</color> : Spawn Object({}) is Already Destroyed", prefab->Name());
        } else if (node->Owner().ActiveSelf()) {
            Log::Warning("<color=orange>Warning</color> : Active = true");
            DestroyObjectOf(node);
        } else {
            return node;
        }
    }
    return nullptr;
}

void PrefabPooler::Despawn(const Ref<Node>& obj) {
    if (const auto node = obj ? obj->GetComponent<PrefabPoolNode>() : nullptr) {
        node->Despawn();
    }
}

void PrefabPooler::Despawn(const Ref<PrefabPoolNode>& node) {
    if (!node || node->pooler != this || node->IsBeingDestroyed() || IsBeingDestroyed()) {
        return;
    }
    // With a limit of 3 and three idle, a fourth is destroyed instead of queued. The first
    // instance is exempt, because later copies are made from it, so a queue can exceed the limit
    // by one.
    if (_limit > 0 && std::ssize(_buff[node->original]) >= _limit && node != _firstnode[node->original]) {
        DestroyObjectOf(node);
        return;
    }
    node->Owner().SetActive(false);
    node->Owner().SetParent(_objectFolder);

    // Queued twice, it would be handed to two users; a disable hook may just have handed it back itself.
    if (PrefabQueue& queue = _buff[node->original]; std::ranges::find(queue, node) == queue.end()) {
        queue.push_back(node);
    }
}

void PrefabPooler::Preload(const Ref<Node>& prefab, int num) {
    // A null template or a queue that is already long enough gives no rounds. The return waits a
    // frame, so what one round spawns is not in the queue for the next round to pick up again.
    for (auto missing = prefab ? num - std::ssize(_buff[prefab]) : 0; missing > 0; --missing) {
        UntilDestroyed(AfterFrames(1, [this, spawned = Spawn(prefab)] { Despawn(spawned); }));
    }
}

void PrefabPooler::Clear() {
    // Both maps are emptied before anything is destroyed, so a hook that hands an object back
    // meanwhile does not change the map being walked.
    for (const auto& [prefab, queue] : std::exchange(_buff, {})) {
        std::ranges::for_each(queue, DestroyObjectOf);
    }
    for (const auto& [prefab, first] : std::exchange(_firstnode, {})) {
        // Without master copies the first instance may be in someone's hands, so it is only
        // forgotten here.
        if (_storageOriginal) {
            DestroyObjectOf(first);
        }
    }
}

} // namespace Tamsel
