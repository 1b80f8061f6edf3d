#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategoryFwd.h"

#include <string>

namespace Tamsel {

/// A playable character with its stats at the first level.
struct PlayerCharacterMaster {
    int Id = 0;
    std::string FullName;
    std::string Name;
    Tamsel::Rarity Rarity{};
    Tamsel::Element Element{};
    int16_t Attack = 0;
    int16_t Hp = 0;
    int16_t Heal = 0;
    int16_t Defance = 0;
    int16_t CriticalRatio = 0;
    int16_t CriticalScale = 0;
    uint8_t TapCount = 0;
    int SkillId = 0;
    int SkillId2 = 0; ///< Replaces the first once proficiency unlocks it.
    int AbilityId = 0;
    int SkillTreeId = 0;
    int16_t ProficiencyId = 0;
    int16_t LimitBreakId = 0;
    CharacterRole MainRole{};
    int16_t AtkEffect = 0;

    RECORD(PlayerCharacterMaster, Id, FullName, Name, Rarity, Element, Attack, Hp, Heal, Defance, CriticalRatio,
           CriticalScale, TapCount, SkillId, SkillId2, AbilityId, SkillTreeId, ProficiencyId, LimitBreakId, MainRole,
           AtkEffect);
};

/// The skill and the gift that a character gets at a level.
struct PCReachLevelMaster {
    int Id = 0;
    uint8_t Level = 0;
    int SkillId = 0;
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int Num = 0;

    RECORD(PCReachLevelMaster, Id, Level, SkillId, ItemCategory, ItemId, Num);
};

/// The ability and the dress that a character gets at a rarity; 0 for none.
struct PCReachRarityMaster {
    int Id = 0;
    Tamsel::Rarity Rarity{};
    int AbilityId = 0;
    int DressItemId = 0;

    RECORD(PCReachRarityMaster, Id, Rarity, AbilityId, DressItemId);
};

/// One of the items that it takes to reach a rarity.
struct PlayerCharacterLimitBreakMaster {
    int16_t RarityBreakId = 0;
    Tamsel::Rarity Rarity{};
    uint8_t SetId = 0;
    int ItemId = 0;
    int ItemNum = 0;
    ItemCategory CategoryId{};

    RECORD(PlayerCharacterLimitBreakMaster, RarityBreakId, Rarity, SetId, ItemId, ItemNum, CategoryId);
};

/// The level cap of a rarity.
struct PlayerCharacterLimitLevelMaster {
    Tamsel::Rarity Rarity{};
    int16_t LimitLevel = 0;

    RECORD(PlayerCharacterLimitLevelMaster, Rarity, LimitLevel);
};

/// The effects of a character's normal and critical attack.
struct PlayerATKEffectMaster {
    int16_t Id = 0;
    std::string File;
    std::string Critical;

    RECORD(PlayerATKEffectMaster, Id, File, Critical);
};

/// A character's outfit: which variant of each picture it shows.
struct PlayerCharacterDressMaster {
    int Id = 0;
    uint8_t DressId = 0;
    std::string DressName;
    uint8_t Icon = 0;
    uint8_t BustUp = 0;
    uint8_t Spine = 0;
    uint8_t BtlIcon = 0;
    int CardId = 0; ///< The special illustration that stands in for the icon; below 1 for none.

    RECORD(PlayerCharacterDressMaster, Id, DressId, DressName, Icon, BustUp, Spine, BtlIcon, CardId);
};

/// A second role that a character can take.
struct StanceMaster {
    int Id = 0; ///< The character.
    int StanceId = 0;
    CharacterRole SubRole{};
    int TypeId = 0; ///< The number by which proficiency unlocks it.
    int AbilityId = 0;

    RECORD(StanceMaster, Id, StanceId, SubRole, TypeId, AbilityId);
};

/// What a stance adds at one level.
struct StanceStatusMaster {
    int StanceId = 0;
    uint8_t StanceLevel = 0;
    int16_t Attack = 0;
    int16_t Hp = 0;
    int16_t Heal = 0;
    int16_t Defance = 0;
    int16_t CriticalRatio = 0;
    int16_t CriticalScale = 0;

    RECORD(StanceStatusMaster, StanceId, StanceLevel, Attack, Hp, Heal, Defance, CriticalRatio, CriticalScale);
};

/// What it takes to raise a stance.
struct StanceEnchantmentMaster {
    int StanceId = 0;
    uint8_t StanceLevel = 0;
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int ItemNum = 0;
    int SoulCost = 0;

    RECORD(StanceEnchantmentMaster, StanceId, StanceLevel, ItemCategory, ItemId, ItemNum, SoulCost);
};

} // namespace Tamsel
