/*
 * Carries the requests and answers for multiplayer rooms, from listing rooms through the queue
 * lookup to the result of a battle. The records hold data and no logic; battle, quest and member
 * details come as DTOs. Lists use Engine::Nullable, and single nested objects use shared_ptr,
 * which starts out null.
 */
#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/dto/CharacterDtos.h"
#include "masterdata/dto/ItemDtos.h"
#include "masterdata/dto/MultiDtos.h"
#include "masterdata/enums/MultiEnumsFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel {

/// The request of GetMultiList.
struct MultiListRequest {
    Engine::Nullable<std::vector<int>> StageIds;
    Engine::Nullable<std::vector<int>> QuestIds;

    RECORD(MultiListRequest, StageIds, QuestIds);
};

/// The answer of GetMultiList and GetMultiMyList.
struct MultiListResponse {
    int MaxRoomCount = 0;
    int CurrentRoomCount = 0;
    Engine::Nullable<std::vector<MultiBattleDto>> Battles;

    RECORD(MultiListResponse, MaxRoomCount, CurrentRoomCount, Battles);
};

/// The answer of GetMultiRoomInfo and GetMultiBattleInfo.
struct MultiBattleResponse {
    // Null until filled, so test it before reading the battle.
    std::shared_ptr<MultiBattleDto> Battle;

    RECORD(MultiBattleResponse, Battle);
};

/// The answer of GetMultiQueue.
struct MultiQueueResponse {
    Engine::Nullable<std::string> QueueHost;
    Engine::Nullable<std::string> QueueName;

    RECORD(MultiQueueResponse, QueueHost, QueueName);
};

/// The answer of GetMultiSession.
struct MultiSessionResponse {
    Engine::Nullable<std::vector<MultiQuestDto>> Quests;

    RECORD(MultiSessionResponse, Quests);
};

/// The answer of GetValidate.
struct MultiValidationResponse {
    bool CanCreate = false;

    RECORD(MultiValidationResponse, CanCreate);
};

/// The request of GetMultiResult.
struct MultiResultRequest {
    // Is 64 bits wide, unlike the int ids in MultiResultResponse, so keep it in an int64_t when
    // passing it on.
    int64_t BattleId = 0;

    RECORD(MultiResultRequest, BattleId);
};

/// The answer of GetMultiResult.
struct MultiResultResponse {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    bool ShouldShowStance = false;
    MultiResultType Result{};
    // This pointer and the next two are independent, so one may be null while the others are set.
    std::shared_ptr<MultiExpDto> UserExp;
    std::shared_ptr<MultiMachinaExpDto> MachinaExp;
    std::shared_ptr<MultiProficiencyDto> Proficiency;
    Engine::Nullable<std::vector<MultiMemberDto>> Members;
    Engine::Nullable<std::vector<MultiItemBoxDto>> ItemBoxes;
    // New possessions are split by kind into three lists with different element types, so code
    // that shows everything new has to walk all three.
    Engine::Nullable<std::vector<ItemUserDto>> NewItems;
    Engine::Nullable<std::vector<ItemUserCharacterDto>> NewCharacters;
    Engine::Nullable<std::vector<ItemUserEquipmentDto>> NewEquipments;

    RECORD(MultiResultResponse, GroupId, StageId, QuestId, ShouldShowStance, Result, UserExp, MachinaExp, Proficiency,
           Members, ItemBoxes, NewItems, NewCharacters, NewEquipments);
};

} // namespace Tamsel
