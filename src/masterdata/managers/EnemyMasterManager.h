#pragma once

#include "masterdata/enemy/EnemyRows.h"
#include "masterdata/managers/MasterManagerBase.h"
#include "masterdata/table/Rows.h"

#include <memory>

namespace Engine {
class TextAsset;
} // namespace Engine

namespace Tamsel::Battle::Combat {
class EnemyAISequenceCtrl;
class EnemyMonster;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Presentation {
class EnemyDisplay;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel {

/// Finds an enemy's first mode, and a monster's assets below AssetFolderPath.
class EnemyMasterManager : public MasterManagerBase {
public:
    static constexpr const char* SpineAssetNameFormat = "Monster/Prefab/mons{0}spine.prefab";
    static constexpr const char* AIAssetNameFormat = "Monster/AI/mons{0}ai.script.txt";

    Row<ExEnemyMaster> operator[](int enemyId) const;

    /// Empty for an unknown monster.
    static std::string GetSpinePath(int monsterId);
    static std::string GetAIPath(int monsterId);
};

/// An enemy's model and behaviour graph as one asset.
class EnemyResPackage final : public Asset {
    DESCRIBED(EnemyResPackage, Asset);

public:
    const Ref<Battle::Presentation::EnemyDisplay>& PicturePrefab() const { return _picturePrefab; }

    /// A new controller of the enemy whose graph is the script's text; without a script its graph is empty.
    std::shared_ptr<Battle::Combat::EnemyAISequenceCtrl>
    MakeAILuaCtrl(const std::shared_ptr<Battle::Combat::EnemyMonster>& enemy) const;

private:
    Ref<Battle::Presentation::EnemyDisplay> _picturePrefab;
    std::shared_ptr<const TextAsset> _aiScript;
};

} // namespace Tamsel
