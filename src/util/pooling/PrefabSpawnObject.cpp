/*
 * Enabling spawns a copy from the named pool, or from the plain generator if no pool has that
 * name, places it and plays it. The copy goes back when its animation ends or when this node is
 * disabled, depending on the flags. Both ways leave the spawner's own node inactive, so activating
 * it again starts the next round.
 */
#include "util/pooling/PrefabSpawnObject.h"

#include "engine/reflect/Describe.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPoolerManager.h"

namespace Tamsel {

DESCRIBE(PrefabSpawnObject) {
    FIELDS(_poolerAccessName);
    OPTIONAL_FIELDS(_template, _anchorObj);
    FIELDS(_oneshot, _bindChild, _autoDisable);
}

void PrefabSpawnObject::FindADisable(const Ref<Node>& obj) {
    for (const auto& spawner : obj->GetComponentsInChildren<PrefabSpawnObject>(Inactive::Include)) {
        spawner->Owner().SetActive(false);
    }
}

void PrefabSpawnObject::WhenDisabled() {
    DispownObject(std::exchange(_entity, nullptr));
    // When only a parent was deactivated, this turns the node itself off too, so it does not spawn
    // again as soon as the parent returns.
    Owner().SetActive(false);
}

void PrefabSpawnObject::SpawnObject() {
    if (!_template) {
        return;
    }
    const auto generator = PrefabPoolerManager::FindOrSimpleGanarator(_poolerAccessName);
    const Ref<Node> instance = generator->Spawn(_template, _bindChild ? Anchor() : nullptr);
    if (!_bindChild) {
        instance->SetPosition(Owner().Position());
    }
    if (!_oneshot) {
        instance->SetLocalEulerAngles(_template->LocalEulerAngles());
    }
    instance->SetActive(true);

    const auto module = PlayModuleCtrlUtil::GetOrAddCtrlComponent(instance);
    const bool returnsAtItsEnd = module && (_autoDisable || _oneshot);
    if (module) {
        module->Play();
    }
    if (returnsAtItsEnd) {
        // The copy can outlive its spawner; it then goes back without it.
        module->OnAnimationEnd().Add([spawner = Ref(this), instance] {
            spawner ? spawner->OnEntityEnd(instance) : void(PrefabPoolNode::Despawn(instance));
        });
    }
    // An unbound copy that returns at its end is not remembered, so disabling the spawner lets it
    // play on.
    _entity = returnsAtItsEnd && !_bindChild ? nullptr : instance;
}

void PrefabSpawnObject::OnEntityEnd(const Ref<Node>& instance) {
    // A bound copy that went back early may be playing for someone else by now.
    if (_bindChild && _entity != instance) {
        return;
    }
    // Cleared first, because deactivating the node below runs WhenDisabled, which would otherwise
    // hand the same copy back again.
    _entity = nullptr;
    DispownObject(instance);
    Owner().SetActive(false);
}

void PrefabSpawnObject::DispownObject(const Ref<Node>& obj) {
    PrefabPoolNode::Despawn(obj);
}

Ref<Node> PrefabSpawnObject::Anchor() {
    if (!_anchorObj && !_oneshot) {
        _anchorObj = Owner().AddChild("Empty");
    }
    return _anchorObj;
}

} // namespace Tamsel
