#pragma once

// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "masterdata/enums/QuestEnumsFwd.h"

namespace Tamsel {

ENUM(MapType, int32_t, Normal = 1, Story, Growth, Event, Tutorial, Character, Raid, Multi, TowerEvent);

/// A story to read or a battle to fight.
ENUM(QuestType, int32_t, Story = 1, Quest);

ENUM(Difficulty, int32_t, Normal, Hard, VeryHard);

/// What must be achieved before a map, stage or quest is shown.
ENUM(AppearType, int32_t, None, MapClear, StageClear, StoryClear, QuestClear, AllWays, CharacterEquip, Proficiency);

/// How far the player has come with a map, stage or quest.
ENUM(ProgressStatus, int32_t, None = -1, Locked, New, Progress, Failed, Cleared, Complete);

/// The pages of the quest window.
ENUM(DispQuestDetail, int32_t, QuestInfo, MissionInfo);

/// Whether a reward is for the first clear or for every one.
ENUM(QuestDropType, int32_t, First = 1, Allways);

ENUM(QuestRewardType, int32_t, EnemyDrop = 1, FirstClear, Clear, MissionClear, MissionComplete);

ENUM(MapBGConditionType, int32_t, Default, QuestClear);

/// The side goals of a battle.
ENUM(QuestMissionType, int32_t, SkillCount, TurnCount, LinkCount, NotContinuity, AbilityCount, FeverCount, MaxDamage,
     AfterHp, PlayCharacter, NotAttributeCharacter, AttributeCharacter, AttributeParty, NotTypeCharacter, TypeCharacter,
     SoloQuest, SelfParty, BombCount, ColorBonusCount);

/// What a group of increased drops applies to.
ENUM(IncreaseGroupType, int32_t, QuestDrop);

} // namespace Tamsel
