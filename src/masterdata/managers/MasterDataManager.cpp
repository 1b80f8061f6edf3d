#include "masterdata/managers/MasterDataManager.h"

#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/skill/SkillCtrl.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"

namespace Tamsel {

Row<RefAbilityMaster> AbilityMasterDataMaster::GetMaster(int abilityId) {
    const auto abilities = MasterManager::Current().AbilityItem;
    return abilities ? abilities->Ability[abilityId] : nullptr;
}

std::shared_ptr<Battle::Combat::AbilityData> AbilityMasterDataMaster::MakeAbilityData(int abilityId, int level) {
    Row<RefAbilityMaster> master = GetMaster(abilityId);
    return master ? Battle::Combat::AbilityData::Create(std::move(master), level) : nullptr;
}

std::shared_ptr<Battle::Combat::PCMainSkillData> PCSkillMasterDataMaster::operator[](int skillId) const {
    return Battle::Combat::PCMainSkillData::Create(skillId);
}

const MasterDataManager& MasterDataManager::Instance() {
    static const MasterDataManager instance;
    return instance;
}

} // namespace Tamsel
