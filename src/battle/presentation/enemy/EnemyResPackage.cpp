/*
 * Describes an enemy asset whose picture prefab is required and whose AI script is optional, and
 * builds a separate controller from it on each request.
 */
#include "battle/presentation/enemy/EnemyResPackage.h"

#include "battle/combat/ai/EnemyAISequenceCtrl.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(EnemyResPackage) {
    FIELDS(_picturePrefab);
    OPTIONAL_FIELDS(_aiScript);
}

std::shared_ptr<Battle::Combat::EnemyAISequenceCtrl>
EnemyResPackage::MakeAILuaCtrl(const std::shared_ptr<Battle::Combat::EnemyMonster>& enemy) const {
    auto ai = std::make_shared<Battle::Combat::EnemyAISequenceCtrl>(enemy);
    // The description lets the script be absent, so it is tested before its text is read.
    if (_aiScript) {
        ai->SetSerializable(_aiScript->Text());
    }
    return ai;
}

} // namespace Tamsel
