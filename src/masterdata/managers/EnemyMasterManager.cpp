#include "masterdata/managers/EnemyMasterManager.h"

#include "battle/combat/ai/EnemyAISequenceCtrl.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "engine/assets/TextAsset.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enemy/EnemyMasterItem.h"

namespace Tamsel {

DESCRIBE(EnemyResPackage) {
    FIELDS(_picturePrefab);
    OPTIONAL_FIELDS(_aiScript);
}

std::shared_ptr<Battle::Combat::EnemyAISequenceCtrl>
EnemyResPackage::MakeAILuaCtrl(const std::shared_ptr<Battle::Combat::EnemyMonster>& enemy) const {
    auto ai = std::make_shared<Battle::Combat::EnemyAISequenceCtrl>(enemy);
    if (_aiScript) {
        ai->SetSerializable(_aiScript->Text());
    }
    return ai;
}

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
    return Format(AIAssetNameFormat, monsterId);
}

} // namespace Tamsel
