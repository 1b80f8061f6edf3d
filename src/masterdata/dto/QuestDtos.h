#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/MissionEnumsFwd.h"
#include "masterdata/enums/QuestEnumsFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel {

/// One entry of the map list.
struct MapDto {
    int MapGroup = 0;
    int GroupId = 0;
    Engine::Nullable<std::string> Title;
    Engine::Nullable<std::string> Name;
    Engine::Nullable<std::string> SubName;
    MapType Type{};
    ProgressStatus Progress{};
    Tamsel::Difficulty Difficulty{};
    Tamsel::AppearType AppearType{};
    int AppearValue = 0;

    RECORD(MapDto, MapGroup, GroupId, Title, Name, SubName, Type, Progress, Difficulty, AppearType, AppearValue);
};

/// One entry of a map's stage list.
struct StageDto {
    int GroupId = 0;
    int StageId = 0;
    Engine::Nullable<std::string> Name;
    bool IsItemLocked = false;
    int64_t RemainTime = 0; ///< In seconds.
    ProgressStatus Progress{};
    Engine::Nullable<std::string> Message;

    RECORD(StageDto, GroupId, StageId, Name, IsItemLocked, RemainTime, Progress, Message);
};

/// How one side goal of a quest stands.
struct QuestMissionResult {
    int SerialNumber = 0;
    MissionStatus Status{};
    Engine::Nullable<std::string> Message;

    RECORD(QuestMissionResult, SerialNumber, Status, Message);
};

/// One item won in a quest, and what it was won for.
struct QuestRewardDto {
    Tamsel::QuestRewardType QuestRewardType{};
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int ChestId = 0;
    int Count = 0;
    int16_t Special = 0;

    RECORD(QuestRewardDto, QuestRewardType, ItemCategory, ItemId, ChestId, Count, Special);
};

/// A quest's side goals and their rewards.
struct QuestMissionDto {
    bool IsComplete = false;
    Engine::Nullable<std::vector<QuestMissionResult>> QuestMissionResults;
    Engine::Nullable<std::vector<Tamsel::QuestRewardDto>> QuestRewardDto;

    RECORD(QuestMissionDto, IsComplete, QuestMissionResults, QuestRewardDto);
};

/// One entry of a stage's quest list; also how a chosen quest is handed to team building.
struct QuestDto {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    Tamsel::QuestType QuestType{};
    Engine::Nullable<std::string> Name;
    Engine::Nullable<std::string> Caption;
    bool IsLock = false;
    ProgressStatus Status{};
    std::shared_ptr<Tamsel::QuestMissionDto> QuestMissionDto;
    int Element = 0;
    Engine::Nullable<std::string> Message;
    int DispOrder = 0;

    RECORD(QuestDto, GroupId, StageId, QuestId, QuestType, Name, Caption, IsLock, Status, QuestMissionDto, Element,
           Message, DispOrder);
};

/// A quest that has just been unlocked.
struct OpenQuestDto {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;

    RECORD(OpenQuestDto, GroupId, StageId, QuestId);
};

} // namespace Tamsel
