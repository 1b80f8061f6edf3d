/*
 * Looks enemies up in the set in use at the time of the call, giving null or an empty spine path
 * while their group is not loaded.
 */
#include "masterdata/managers/EnemyMasterManager.h"

#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enemy/EnemyMasterItem.h"

namespace Tamsel {

Row<ExEnemyMaster> EnemyMasterManager::operator[](int enemyId) const {
    const auto enemies = MasterManager::Current().EnemyItem;
    return enemies ? (*enemies)[enemyId] : nullptr;
}

std::string EnemyMasterManager::GetSpinePath(int monsterId) {
    const auto enemies = MasterManager::Current().EnemyItem;
    const auto monster = enemies ? enemies->GetMonster(monsterId) : nullptr;
    return monster ? Format(SpineAssetNameFormat, monster->SpineId) : "";
}

std::string EnemyMasterManager::GetAIPath(int monsterId) {
    // Built from the id alone: 7 gives "Monster/AI/mons7ai.script.txt" whether or not that monster
    // has a row.
    return Format(AIAssetNameFormat, monsterId);
}

} // namespace Tamsel
