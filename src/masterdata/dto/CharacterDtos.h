/*
 * Defines the records in which characters and equipment are exchanged with the server. They
 * overlap in content but not in shape: the same part may be a shared pointer, a nullable list or a
 * plain value, and the same number may differ in width. Code that copies between them has to
 * convert field by field. Equipment is referred to by unique id, not held inside the character.
 */
#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/dto/CharacterPartDtos.h"
#include "masterdata/enums/CharacterLocks.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <memory>
#include <vector>

namespace Tamsel {

/// Some player's character.
struct ItemUserCharacterDto {
    // The stats here are wider than the 16-bit ones of the master row, so they should not be
    // narrowed to that type when copied.
    int CharaId = 0;
    int SkillId = 0;
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CriticalRatio = 0;
    int CriticalScale = 0;
    uint8_t DressId = 0;
    uint8_t Level = 0;
    uint8_t LimitLevel = 0;
    uint8_t EquipSlotNum = 0;
    int64_t UniqueId = 0;
    Tamsel::Rarity Rarity{};
    // Null until it is set, and the list inside is nullable as well, so both need a check before
    // the slots are read.
    std::shared_ptr<EquipSlotDatas> EquipItems;
    Engine::Nullable<std::vector<StanceData>> Stances;
    Engine::Nullable<std::vector<AbilityInfoBase>> HasAbilitys;

    RECORD(ItemUserCharacterDto, CharaId, SkillId, Hp, Atk, Def, Heal, CriticalRatio, CriticalScale, DressId, Level,
           LimitLevel, EquipSlotNum, UniqueId, Rarity, EquipItems, Stances, HasAbilitys);
};

/// Some player's piece of equipment.
struct ItemUserEquipmentDto {
    int EquipID = 0;
    // A character's id, whereas a character's slots refer to equipment by unique id; the two
    // directions of the link use different kinds of id.
    int EquipedCharaID = 0;
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CriticalRatio = 0;
    int CriticalScale = 0;
    uint8_t Level = 0;
    uint8_t LimitBreak = 0;
    int64_t UniqueID = 0;
    bool Lock = false;
    // A piece has at most one ability, and null means that it has none.
    std::shared_ptr<AbilityInfoBase> Ability;

    RECORD(ItemUserEquipmentDto, EquipID, EquipedCharaID, Hp, Atk, Def, Heal, CriticalRatio, CriticalScale, Level,
           LimitBreak, UniqueID, Lock, Ability);
};

/// A character with the totals that the server works out for it.
struct UserCharacterDto {
    int64_t UserId = 0;
    int64_t UniqueId = 0;
    int CharaId = 0;
    int Level = 0;
    int Limitlevel = 0;
    // A plain number here, while the other character records use the enum, so copying needs a
    // cast.
    int Rarity = 0;
    int EquipSlotNum = 0;
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CriticalRatio = 0;
    int CriticalScale = 0;
    Engine::Nullable<std::vector<int>> OpendSkillTreeNodeIds;
    // The ids are listed directly, without the EquipSlotDatas wrapper that the other character
    // records use.
    Engine::Nullable<std::vector<int64_t>> EquipItems;
    int SkillTreeLimitBreakCount = 0;
    int Proficiency = 0;
    Engine::Nullable<std::vector<LockType>> Locks;
    Engine::Nullable<std::vector<AbilityInfoBase>> Abilitys;
    // A second set of the six stats, in the same order as Hp to CriticalScale above. Nothing in
    // the record keeps the two sets in step.
    int AllHp = 0;
    int AllAtk = 0;
    int AllDef = 0;
    int AllHeal = 0;
    int AllCriticalRatio = 0;
    int AllCriticalScale = 0;

    RECORD(UserCharacterDto, UserId, UniqueId, CharaId, Level, Limitlevel, Rarity, EquipSlotNum, Hp, Atk, Def, Heal,
           CriticalRatio, CriticalScale, OpendSkillTreeNodeIds, EquipItems, SkillTreeLimitBreakCount, Proficiency,
           Locks, Abilitys, AllHp, AllAtk, AllDef, AllHeal, AllCriticalRatio, AllCriticalScale);
};

/// Another player's support character in one flat record.
struct SupportUserCharacter {
    // The fields have the names and order of ItemUserCharacterDto, but the parts at the end are
    // held by value, so there is no null to tell a missing part from an empty one.
    int CharaId = 0;
    int SkillId = 0;
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CriticalRatio = 0;
    int CriticalScale = 0;
    uint8_t DressId = 0;
    uint8_t Level = 0;
    uint8_t LimitLevel = 0;
    uint8_t EquipSlotNum = 0;
    int64_t UniqueId = 0;
    Tamsel::Rarity Rarity{};
    EquipSlotDatas EquipItems;
    // A single stance in spite of the plural name, where ItemUserCharacterDto has a list.
    StanceData Stances;
    std::vector<AbilityInfoBase> HasAbilitys;

    RECORD(SupportUserCharacter, CharaId, SkillId, Hp, Atk, Def, Heal, CriticalRatio, CriticalScale, DressId, Level,
           LimitLevel, EquipSlotNum, UniqueId, Rarity, EquipItems, Stances, HasAbilitys);
};

} // namespace Tamsel
