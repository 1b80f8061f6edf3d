/*
 * Asks the battle manager for its loader on every call, so the result is null while no manager
 * exists.
 */
#include "battle/presentation/util/BtlAssetBundleResourceCtrl.h"

#include "battle/core/manager/BattleManager.h"

namespace Tamsel::Battle::Presentation {

std::shared_ptr<IBtlABResMgr> BattleAssetLoader() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager ? manager->AssetBundleLoader : nullptr;
}

} // namespace Tamsel::Battle::Presentation
