/*
 * Loads a skeleton, parks its copy out of view, and brings it back to its place, shifted by the
 * bone's offset, once the callback given to ShowCopy runs.
 */
#include "ui/skeleton/SimplePCSpineAnchor.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "masterdata/managers/MasterDataManager.h"

namespace Tamsel {
namespace {

/// Where a skeleton waits until it is aligned.
const Vec3 OutOfView{1000, 0, 0};

} // namespace

DESCRIBE(SimplePCSpineAnchor) {
    FIELDS(_boneName, CharaID, DressID);
}

void SimplePCSpineAnchor::Load() {
    MasterDataManager::Instance().PCMaster().LoadSpine(CharaID, DressID, Bind(this, &SimplePCSpineAnchor::OnLoaded));
}

void SimplePCSpineAnchor::Dispose() {
    DestroyCopy();
    // CharaID and DressID must still be those used in Load, or the request names another skeleton.
    MasterDataManager::Instance().PCMaster().UnloadSpine(CharaID, DressID);
}

void SimplePCSpineAnchor::OnLoaded(const Ref<Engine::Skeleton>& prefab) {
    if (!prefab) {
        return;
    }
    // Shared with the callback, which reads the place that is stored only after ShowCopy returns.
    const Cell<Vec3> place;
    ShowCopy(prefab->Owner(), [this, place](Engine::Skeleton& skeleton) {
        skeleton.Owner().SetLocalPosition(*place);
        Align(skeleton);
    });
    place.Set(Skeleton()->Owner().LocalPosition());
    Skeleton()->Owner().SetLocalPosition(*place + OutOfView);
}

void SimplePCSpineAnchor::Align(Engine::Skeleton& skeleton) const {
    if (const auto bone = skeleton.FindBone(_boneName)) {
        Node& node = skeleton.Owner();
        // A bone at (0, 3) under a world scale of 0.5 moves the node down by 1.5.
        node.SetPosition(node.Position() - Vec3(bone->LocalPosition(), 0) * node.WorldScale());
    }
}

} // namespace Tamsel
