#pragma once

#include "masterdata/managers/EnemyMasterManager.h"
#include "masterdata/managers/ItemMasterManager.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"
#include "masterdata/managers/StampMasterManager.h"

#include <memory>

namespace Tamsel::Battle::Combat {
class AbilityData;
class PCMainSkillData;
} // namespace Tamsel::Battle::Combat

namespace Tamsel {

struct RefAbilityMaster;

/// Finds abilities.
class AbilityMasterDataMaster {
public:
    /// Null, with a warning, for an unknown id.
    static Row<RefAbilityMaster> GetMaster(int abilityId);

    /// The ability at that level, for battles and screens; null, with a warning, for an unknown id.
    static std::shared_ptr<Battle::Combat::AbilityData> MakeAbilityData(int abilityId, int level);

    /// How the battle makes an ability of its row, which it gives when it loads.
    using Maker = std::shared_ptr<Battle::Combat::AbilityData> (*)(Row<RefAbilityMaster> master, int level);
    static void SetMaker(Maker maker);
};

/// Finds the characters' main skills.
class PCSkillMasterDataMaster {
public:
    /// Null when the skill tables have no row for the id.
    std::shared_ptr<Battle::Combat::PCMainSkillData> operator[](int skillId) const;

    /// How the battle makes a main skill, which it gives when it loads.
    using Maker = std::shared_ptr<Battle::Combat::PCMainSkillData> (*)(int skillId);
    static void SetMaker(Maker maker);
};

/// The lookups that screens and battles need most. It holds no rows: each lookup reads the set in use, and finds
/// nothing in a group that is not loaded.
class MasterDataManager {
public:
    static const MasterDataManager& Instance();

    const PlayerCharacterMasterManager& PCMaster() const { return _pcMaster; }
    const EnemyMasterManager& EnemyMaster() const { return _enemyMaster; }
    const StampMasterManager& StampMaster() const { return _stampMaster; }
    const AbilityMasterDataMaster& AbilityMaster() const { return _abilityMaster; }
    const ItemMasterManager& ItemMaster() const { return _itemMaster; }

    const PCSkillMasterDataMaster& PCSkillMaster() const { return _pcSkillMaster; }

private:
    PlayerCharacterMasterManager _pcMaster;
    EnemyMasterManager _enemyMaster;
    StampMasterManager _stampMaster;
    AbilityMasterDataMaster _abilityMaster;
    ItemMasterManager _itemMaster;
    PCSkillMasterDataMaster _pcSkillMaster;
};

} // namespace Tamsel
