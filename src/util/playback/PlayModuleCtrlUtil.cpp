/*
 * Chooses a play module for a node from the components it carries and adds it when none is there
 * yet. The pooled one-shot builds on that choice: it spawns a copy, places and activates it, plays
 * it, and lets the end event return it to the pool.
 */
#include "util/playback/PlayModuleCtrlUtil.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/effects/Effect.h"
#include "engine/effects/ParticleEmitter.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/playback/BishamonCtrl.h"
#include "util/playback/ParticleCtrl.h"
#include "util/playback/SpineCtrl.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::PlayModuleCtrlUtil {

Ref<PlayModuleCtrlObjectBase> GetCtrlModule(const Ref<Node>& obj) {
    return obj ? obj->GetComponent<PlayModuleCtrlObjectBase>() : nullptr;
}

Ref<PlayModuleCtrlObjectBase> GetOrAddCtrlComponent(const Ref<Node>& obj) {
    // For a null node the lookup has given null too, so this return covers both cases.
    if (const auto existing = GetCtrlModule(obj); existing || !obj) {
        return existing;
    }
    if (obj->GetComponent<Effect>()) {
        return obj->AddComponent<BishamonCtrl>();
    }
    // A node with both an emitter and a skeleton falls through and gets the skeleton's module.
    if (obj->GetComponent<ParticleEmitter>() && !obj->GetComponent<Skeleton>()) {
        return obj->AddComponent<ParticleCtrl>();
    }
    return GetOrAddCtrlObjectComponent(obj);
}

Ref<PlayMotionModuleCtrlObject> GetOrAddCtrlObjectComponent(const Ref<Node>& obj) {
    if (!obj) {
        return nullptr;
    }
    // Only a motion module counts as existing here; a ParticleCtrl on the node does not stop
    // another module from being added.
    if (const auto existing = obj->GetComponent<PlayMotionModuleCtrlObject>()) {
        return existing;
    }
    if (obj->GetComponent<Skeleton>()) {
        return obj->AddComponent<SpineCtrl>();
    }
    return obj->GetComponent<Animator>() ? obj->AddComponent<AnimatorCtrl>() : nullptr;
}

Ref<Node> PlayPooledOnce(const Ref<PrefabPooler>& pool, const Ref<Node>& prefab, const Ref<Node>& parent,
                         Vec3 position) {
    const Ref<Node> made = pool->Spawn(prefab, parent);
    made->SetPosition(position);
    made->SetActive(true);
    if (const auto module = GetOrAddCtrlComponent(made)) {
        module->Play();
        module->OnAnimationEnd().Add([made] { PrefabPoolNode::Despawn(made); });
    }
    return made;
}

} // namespace Tamsel::PlayModuleCtrlUtil
