#pragma once

#include "masterdata/enemy/EnemyRows.h"
#include "masterdata/managers/MasterManagerBase.h"
#include "masterdata/table/Rows.h"

#include <memory>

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

} // namespace Tamsel
