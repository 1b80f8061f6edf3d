/*
 * Requests the skeleton template and hands the caller an instance of it, or logs a warning when
 * none arrives.
 */
#include "ui/skeleton/SpineLoader.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "masterdata/managers/MasterDataManager.h"

namespace Tamsel {

void SpineLoader::Load(Action<Ref<Skeleton>> onComplete) const {
    // Copies of the ids are captured, so the loader itself need not outlive the request.
    const Action<Ref<Skeleton>> handOver = [onComplete, id = _characterId, dress = _dressId](Ref<Skeleton> prefab) {
        if (prefab) {
            onComplete(Instantiate(prefab));
        } else {
            Log::Warning("character {} has no skeleton for dress {}", id, dress);
        }
    };
    MasterDataManager::Instance().PCMaster().LoadSpine(_characterId, _dressId, handOver);
}

} // namespace Tamsel
