#pragma once

#include "engine/format/DateTimeOffset.h"
#include "engine/reflect/Record.h"
#include "masterdata/enums/CalendarEnumsFwd.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/MultiEnumsFwd.h"
#include "masterdata/enums/QuestEnumsFwd.h"

#include <string>

namespace Tamsel {

/// A map at one difficulty. Its GroupId is the first of the three numbers that name a quest.
struct WorldMapMaster {
    int GroupId = 0;
    int MapGroup = 0; ///< Shared by the difficulties of one map.
    Tamsel::Difficulty Difficulty{};
    std::string Title;
    std::string Name;
    std::string SubName;
    Tamsel::MapType MapType{};
    Tamsel::AppearType AppearType{};
    int AppearValue = 0;
    int TestPageIndex = 0; ///< Its notice page on the test site.
    int PageIndex = 0;
    Engine::DateTimeOffset From;
    Engine::DateTimeOffset To;

    RECORD(WorldMapMaster, GroupId, MapGroup, Difficulty, Title, Name, SubName, MapType, AppearType, AppearValue,
           TestPageIndex, PageIndex, From, To);
};

/// A place on a map, holding several quests.
struct StageMaster {
    int GroupId = 0;
    int StageId = 0;
    std::string Name;
    Tamsel::AppearType AppearType{};
    int AppearValue = 0;
    int16_t BG = 0;
    Engine::DateTimeOffset From;
    Engine::DateTimeOffset To;
    bool IsCondition = false;
    int ConditionId = 0;
    bool IsOpenItem = false;
    int OpenItemId = 0;
    bool IsDisplay = false;
    int DisplayId = 0;

    RECORD(StageMaster, GroupId, StageId, Name, AppearType, AppearValue, BG, From, To, IsCondition, ConditionId,
           IsOpenItem, OpenItemId, IsDisplay, DisplayId);
};

/// A battle or a story.
struct RefQuestMaster {
    int GroupId = 0;
    int StageId = 0; ///< On a character's map, the character.
    int QuestId = 0;
    int DispOrder = 0;
    QuestType Type{};
    Tamsel::AppearType AppearType{};
    int AppearValue = 0;
    Tamsel::MultiBattleMode MultiBattleMode{};
    std::string Name;
    std::string Caption;
    int WaveId = 0;
    int StoryId = 0;
    int Element = 0; ///< Its elements, a bit for each Element number.
    int16_t BG = 0;
    int PanelSkin = 0; ///< 0 for the default.
    Engine::DateTimeOffset From;
    Engine::DateTimeOffset To;
    bool IsCondition = false;
    int ConditionId = 0;
    int ClearRewardId = 0;
    int Proficiency = 0;
    int UserExp = 0;
    int MatchingExp = 0;
    bool IsOpenItem = false;
    int OpenItemId = 0;
    int SupporId = 0;
    int PartyId = 0;      ///< From 1 on, the party is fixed.
    int ContinuityId = 0; ///< Below 1 when continuing has no price.
    int ArchiveFlag = 0;
    int TotalCombat = 0; ///< The recommended combat power.

    RECORD(RefQuestMaster, GroupId, StageId, QuestId, DispOrder, Type, AppearType, AppearValue, MultiBattleMode, Name,
           Caption, WaveId, StoryId, Element, BG, PanelSkin, From, To, IsCondition, ConditionId, ClearRewardId,
           Proficiency, UserExp, MatchingExp, IsOpenItem, OpenItemId, SupporId, PartyId, ContinuityId, ArchiveFlag,
           TotalCombat);
};

/// The key to a stage or quest.
struct OpenItemMaster {
    int OpenItemId = 0;
    ItemCategory ItemCategoryId{};
    int ItemId = 0;
    int ItemNum = 0;
    int Span = 0;

    RECORD(OpenItemMaster, OpenItemId, ItemCategoryId, ItemId, ItemNum, Span);
};

/// When a stage or quest may be played. The server enforces it.
struct ConditionMaster {
    int ConditionId = 0;
    int SerialNumber = 0;
    QuestConditionType ConditionType{};
    WeekType Week{};
    int TimeConditionId = 0;

    RECORD(ConditionMaster, ConditionId, SerialNumber, ConditionType, Week, TimeConditionId);
};

/// A span of the day.
struct TimeConditionMaster {
    int TimeConditionId = 0;
    std::string FromTime;
    std::string ToTime;

    RECORD(TimeConditionMaster, TimeConditionId, FromTime, ToTime);
};

/// A background of a map, and from when it is shown.
struct MapBGMaster {
    int Id = 0;
    int GroupId = 0;
    std::string Name;
    MapBGConditionType ConditionType{};
    std::string ConditionValue; ///< The id of the quest to clear.

    RECORD(MapBGMaster, Id, GroupId, Name, ConditionType, ConditionValue);
};

/// One of the rewards for clearing a quest.
struct ClearRwardMaster {
    int ClearRwardId = 0;
    int SerialNumber = 0;
    Tamsel::QuestDropType QuestDropType{};
    ItemCategory ItemCategoryId{};
    int ItemId = 0;
    int Count = 0;

    RECORD(ClearRwardMaster, ClearRwardId, SerialNumber, QuestDropType, ItemCategoryId, ItemId, Count);
};

/// A character whose presence raises an event's drops.
struct WorldItemIncreaseRateMaster {
    int GroupId = 0;
    IncreaseGroupType GroupType{};
    int CharacterId = 0;
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int Rate = 0; ///< In percent.

    RECORD(WorldItemIncreaseRateMaster, GroupId, GroupType, CharacterId, ItemCategory, ItemId, Rate);
};

} // namespace Tamsel
