/*
 * Looks up ability rows here, but leaves the making of abilities and skills to two functions that
 * the battle hands over through SetMaker. Both pointers are shared by the whole program and are
 * null until then, so SetMaker has to run before anything is made.
 */
#include "masterdata/managers/MasterDataManager.h"

#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"

#include <stdexcept>

namespace Tamsel {
namespace {

AbilityMasterDataMaster::Maker abilityMaker = nullptr;
PCSkillMasterDataMaster::Maker mainSkillMaker = nullptr;

template <typename Maker> Maker Given(Maker maker) {
    if (!maker) {
        throw std::logic_error("the battle has given no maker of abilities and skills");
    }
    return maker;
}

} // namespace

Row<RefAbilityMaster> AbilityMasterDataMaster::GetMaster(int abilityId) {
    const auto abilities = MasterManager::Current().AbilityItem;
    return abilities ? abilities->Ability[abilityId] : nullptr;
}

std::shared_ptr<Battle::Combat::AbilityData> AbilityMasterDataMaster::MakeAbilityData(int abilityId, int level) {
    Row<RefAbilityMaster> master = GetMaster(abilityId);
    // The row is checked first: an unknown id gives null even without a maker, while a known id
    // without one throws.
    return master ? Given(abilityMaker)(std::move(master), level) : nullptr;
}

void AbilityMasterDataMaster::SetMaker(Maker maker) {
    abilityMaker = maker;
}

std::shared_ptr<Battle::Combat::PCMainSkillData> PCSkillMasterDataMaster::operator[](int skillId) const {
    // Here the maker is demanded before the id is looked at, so without one any id throws.
    return Given(mainSkillMaker)(skillId);
}

void PCSkillMasterDataMaster::SetMaker(Maker maker) {
    mainSkillMaker = maker;
}

const MasterDataManager& MasterDataManager::Instance() {
    static const MasterDataManager instance;
    return instance;
}

} // namespace Tamsel
