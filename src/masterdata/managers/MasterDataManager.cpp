#include "masterdata/managers/MasterDataManager.h"

#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"

namespace Tamsel {

Row<RefAbilityMaster> AbilityMasterDataMaster::GetMaster(int abilityId) {
    const auto abilities = MasterManager::Current().AbilityItem;
    return abilities ? abilities->Ability[abilityId] : nullptr;
}

const MasterDataManager& MasterDataManager::Instance() {
    static const MasterDataManager instance;
    return instance;
}

} // namespace Tamsel
