#pragma once

#include "util/playback/PlayModule.h"

namespace Tamsel {
class PrefabPooler;
} // namespace Tamsel

/// Finds the play module of a node, or gives it the one that fits what it carries. All give null for a null node.
namespace Tamsel::PlayModuleCtrlUtil {

Ref<PlayModuleCtrlObjectBase> GetCtrlModule(const Ref<Node>& obj);

/// Prefers an effect, then a skeleton, then particles, then an animator. Null when the node has nothing to play.
Ref<PlayModuleCtrlObjectBase> GetOrAddCtrlComponent(const Ref<Node>& obj);

template <class T> Ref<T> GetOrAddCtrlComponent(const Ref<Node>& obj) {
    return obj ? obj->GetOrAddComponent<T>() : nullptr;
}

/// A module for named motions: for a skeleton, or else for an animator.
Ref<PlayMotionModuleCtrlObject> GetOrAddCtrlObjectComponent(const Ref<Node>& obj);

/// A copy of the prefab from the pool under `parent`, at that world position, played once if it has anything to play
/// and then given back to the pool.
Ref<Node> PlayPooledOnce(const Ref<PrefabPooler>& pool, const Ref<Node>& prefab, const Ref<Node>& parent,
                         Vec3 position);

} // namespace Tamsel::PlayModuleCtrlUtil
