/*
 * Forwards playing to the control component of the copy that the spawner beside it holds, and
 * reports that copy's end as its own. Both are looked up on first use and cached; disabling
 * forgets the component, as the next enable may bring another copy.
 */
#include "util/pooling/PrefabSpawnPlayModule.h"

#include "engine/reflect/Describe.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/pooling/PrefabSpawnObject.h"

namespace Tamsel {

DESCRIBE(PrefabSpawnPlayModule) {}

Ref<PlayModuleCtrlObjectBase> PrefabSpawnPlayModule::RefCtrl() const {
    if (!_spawnObj) {
        _spawnObj = GetComponent<PrefabSpawnObject>();
    }
    if (!_refCtrl && _spawnObj) {
        _refCtrl = PlayModuleCtrlUtil::GetOrAddCtrlComponent(_spawnObj->Entity());
    }
    return _refCtrl;
}

bool PrefabSpawnPlayModule::IsPlaying() const {
    const auto spawned = RefCtrl();
    return spawned && spawned->IsPlaying();
}

void PrefabSpawnPlayModule::Play(float delay) {
    if (const auto spawned = RefCtrl()) {
        spawned->Play(delay);
        spawned->OnAnimationEnd().Set(Bind(this, [this] { _onAnimationEnd(); }));
    }
}

} // namespace Tamsel
