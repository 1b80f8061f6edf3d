#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <memory>
#include <string>

namespace Tamsel {

/// What sets a raid boss apart.
struct RaidBossSettingMaster {
    int EnemyId = 0;
    int RageId = 0;
    int BreakGain = 0; ///< Extra break gain, in percent.

    RECORD(RaidBossSettingMaster, EnemyId, RageId, BreakGain);
};

/// One mode of an enemy. When a mode is beaten, the enemy goes on in the next.
struct ExEnemyMaster : std::enable_shared_from_this<ExEnemyMaster> {
    int EnemyId = 0;
    uint8_t ModeId = 0;
    Tamsel::Element Element{};
    int Hp = 0;
    int16_t Attack = 0;
    int Heal = 0;
    int16_t DamageCut = 0; ///< Also its defence.
    int MonsterId = 0;
    int DropGroupId = 0;

    /// The mode after this one; set when the tables are indexed.
    std::shared_ptr<ExEnemyMaster> Next;

    ~ExEnemyMaster();

    /// Appends a mode to the end of the chain.
    void Add(std::shared_ptr<ExEnemyMaster> mode);

    /// The first mode with that id, from this one on.
    std::shared_ptr<const ExEnemyMaster> Find(int modeId) const;

    /// The lives left, this one included.
    int Remain() const;

    /// From the tables in use; null for an enemy that is no raid boss.
    std::shared_ptr<const RaidBossSettingMaster> RageStatus() const;

    RECORD(ExEnemyMaster, EnemyId, ModeId, Element, Hp, Attack, Heal, DamageCut, MonsterId, DropGroupId);
};

/// The start of every row that belongs to a monster.
struct RefMonsterBase {
    int MonsterId = 0;

    RECORD(RefMonsterBase, MonsterId);
};

/// The body that an enemy shows.
struct RefMonsterMaster : RefMonsterBase {
    std::string Name;
    uint8_t Size = 0;
    int16_t SpineId = 0;
    int SoundId = 0;

    DERIVED_RECORD(RefMonsterMaster, RefMonsterBase, Name, Size, SpineId, SoundId);
};

/// An attack that a monster's AI can order by name.
struct RefMonsterAttackMaster : RefMonsterBase {
    std::string AtkName;
    std::string AnimationName;
    std::string Message;

    DERIVED_RECORD(RefMonsterAttackMaster, RefMonsterBase, AtkName, AnimationName, Message);
};

/// The skill fired by one hit of an attack; the hits take these in table order.
struct RefMonsterAttackBindMaster : RefMonsterBase {
    std::string AtkName;
    uint8_t HitID = 0;
    int SkillId = 0;

    DERIVED_RECORD(RefMonsterAttackBindMaster, RefMonsterBase, AtkName, HitID, SkillId);
};

} // namespace Tamsel
