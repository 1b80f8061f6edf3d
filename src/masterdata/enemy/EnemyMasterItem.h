#pragma once

#include "masterdata/enemy/EnemyRows.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

struct EnemySkillMasterItem;

/// The tables of enemies, and of the monsters that give them a body and attacks.
struct EnemyMasterItem : IMasterItem {
    /// An attack with the skills of its hits.
    struct MonsterAttackMasterPack {
        Row<RefMonsterAttackMaster> Attack;
        Rows<RefMonsterAttackBindMaster> AttackBind;

        int BindCount() const { return static_cast<int>(AttackBind.size()); }
        Row<RefMonsterAttackBindMaster> operator[](int hit) const {
            return hit >= 0 && hit < BindCount() ? AttackBind[hit] : nullptr;
        }
    };

    /// A monster with its attacks by name.
    struct MonsterMasterPack {
        Row<RefMonsterMaster> Master;
        Engine::OrderedMap<std::string, MonsterAttackMasterPack> Attack;
    };

    /// Not const, since indexing chains the rows.
    std::vector<std::shared_ptr<ExEnemyMaster>> EnemyMaster;
    Rows<RefMonsterMaster> MonsterMaster;
    Rows<RefMonsterAttackMaster> MonsterAttackMaster;
    Rows<RefMonsterAttackBindMaster> MonsterAttackBindMaster;
    Rows<Tamsel::RaidBossSettingMaster> RaidBossSettingMaster;

    RowMap<int, ExEnemyMaster> Enemys; ///< Each enemy's first mode.
    Engine::OrderedMap<int, MonsterMasterPack> Monsters;

    /// A group of its own, attached once it has loaded.
    std::shared_ptr<const EnemySkillMasterItem> Skills;

    void OnLoaded() override;
    void SetSkillMaster(std::shared_ptr<const EnemySkillMasterItem> skills) { Skills = std::move(skills); }

    Row<ExEnemyMaster> operator[](int enemyId) const { return RowAt(Enemys, enemyId); }
    std::shared_ptr<const MonsterMasterPack> GetMonsterPackage(int monsterId) const;
    Row<RefMonsterMaster> GetMonster(int monsterId) const;
    const Rows<RefMonsterMaster>& GetMonsters() const { return MonsterMaster; }

    LARGE_RECORD(EnemyMasterItem, EnemyMaster, MonsterMaster, MonsterAttackMaster, MonsterAttackBindMaster,
                 RaidBossSettingMaster);

private:
    void ChainModes();
    void IndexMonsters();
    MonsterMasterPack& PackOf(int monsterId);
};

} // namespace Tamsel
