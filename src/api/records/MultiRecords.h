#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/dto/CharacterDtos.h"
#include "masterdata/dto/ItemDtos.h"
#include "masterdata/dto/MultiDtos.h"
#include "masterdata/enums/MultiEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel {

/// The request of GetMultiList.
struct MultiListRequest {
    std::vector<int> StageIds;
    std::vector<int> QuestIds;

    RECORD(MultiListRequest, StageIds, QuestIds);
};

/// The answer of GetMultiList and GetMultiMyList.
struct MultiListResponse {
    int MaxRoomCount = 0;
    int CurrentRoomCount = 0;
    std::vector<MultiBattleDto> Battles;

    RECORD(MultiListResponse, MaxRoomCount, CurrentRoomCount, Battles);
};

/// The answer of GetMultiRoomInfo and GetMultiBattleInfo.
struct MultiBattleResponse {
    std::shared_ptr<MultiBattleDto> Battle;

    RECORD(MultiBattleResponse, Battle);
};

/// The answer of GetMultiQueue.
struct MultiQueueResponse {
    std::string QueueHost;
    std::string QueueName;

    RECORD(MultiQueueResponse, QueueHost, QueueName);
};

/// The answer of GetMultiSession.
struct MultiSessionResponse {
    std::vector<MultiQuestDto> Quests;

    RECORD(MultiSessionResponse, Quests);
};

/// The answer of GetValidate.
struct MultiValidationResponse {
    bool CanCreate = false;

    RECORD(MultiValidationResponse, CanCreate);
};

/// The request of GetMultiResult.
struct MultiResultRequest {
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
    std::shared_ptr<MultiExpDto> UserExp;
    std::shared_ptr<MultiMachinaExpDto> MachinaExp;
    std::shared_ptr<MultiProficiencyDto> Proficiency;
    std::vector<MultiMemberDto> Members;
    std::vector<MultiItemBoxDto> ItemBoxes;
    std::vector<ItemUserDto> NewItems;
    std::vector<ItemUserCharacterDto> NewCharacters;
    std::vector<ItemUserEquipmentDto> NewEquipments;

    RECORD(MultiResultResponse, GroupId, StageId, QuestId, ShouldShowStance, Result, UserExp, MachinaExp, Proficiency,
           Members, ItemBoxes, NewItems, NewCharacters, NewEquipments);
};

} // namespace Tamsel
