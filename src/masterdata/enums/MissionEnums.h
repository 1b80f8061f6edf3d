#pragma once

// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "masterdata/enums/MissionEnumsFwd.h"

namespace Tamsel {

ENUM(MissionType, int32_t, QuestMission, RegularMission, RegularLoginBonus, EventMission, EventLoginBonus);

/// Parameter values that login missions treat specially.
ENUM(LoginMissionParam, int32_t, TotalDay, ThatDayOnly = -1, ThatTimeOnly = -2);

/// The tabs of the missions screen.
ENUM(RegularMissionType, int32_t, BeginMission = 1, DailyMission, TotalMission, ExtraMission);

/// When a mission starts over.
ENUM(MissionCycle, int32_t, None, Once, Daily, Loop, All);

/// How a battle's side goal ended.
ENUM(MissionStatus, int32_t, None, FirestClear, Clear, Complete);

/// What a regular mission counts.
ENUM(MissionConditionType, int32_t, None, AbilityTotalCount, BattleMissionNum, CharaEquipment, CharaLevelNum,
     CharaLevelupNum, CharaLimitBreakNum, CharaNumProficiencyLevel, CharaNumProficiencyLevelMax, CharaRareLimitBreak,
     CharaRareNum, EquipLevelNum, EquipLevelupNum, EquipLimitBreakNum, FavoriteNum, FavoriteQuestClearNum,
     FeverTotalCount, FollowNum, GachaTypeNum, ItemCategoryNum, ItemCategoryType = 21, ItemIdNum, LoginLoop = 24,
     LoginTime, LoginTotalNum, MultiStamp, PartyChange, PartyPower, QuestClearNum = 31, QuestGroupClearNum,
     QuestIdClearNum, QuestMissionCompNum, MultiClearNum, MultiHostClearNum, MultiUserNum, CharStoryTypeNum,
     QuestStageClearNum, SkillTotalCount, NotFavoriteQuestClearNum, SupportChara, QuillAccount, UserLevelupNum = 45,
     ManaTotalNum, EnemyTotalNum = 48, BattleLoseNum = 50, StoryNotSkipNum, ItemUseNum, CharaTotalLevelNum,
     AbilityLevelTotalNum, EquipSaleTotalNum, EquipLevelTotalNum, GachaCharaRareNum, GachaEquipRareNum,
     CharaTypeNum = 61, ShopItemNum, GiftOpenNum, RegularMissionNum, SupportClearNum = 67, ProfileChangeNum,
     CharaNumStanceLevel = 70, CharaTypeQuestIdNum, DailyMissionClear, BeginnerMissionClear, MultiJoinNum);

/// Where a mission's button takes the player.
ENUM(MissionJumpType, int32_t, None, StoryMap, Map, Formation, MultiGuest, MultiHost, Profile, Gacha, DataConnect,
     Event, Equip);

/// How the server moves a mission's counter.
ENUM(MissionUpdate, int32_t, Addition, Update = -1, DailyOnly = -2, DbNotUpdate = -4);

ENUM(BannerGroupType, int32_t, Home);

ENUM(BannerConditionType, int32_t, None, BeginnerGacha, BeginnerMission);

ENUM(BannerDestinationType, int32_t, Notice, WebSite, Gacha = 10, Mission, Event, Shop, Store);

} // namespace Tamsel
