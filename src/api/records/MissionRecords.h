#pragma once

#include "api/records/BaseRecords.h"
#include "api/records/OwnedItemRecords.h"
#include "engine/reflect/Record.h"
#include "masterdata/enums/MissionEnumsFwd.h"

#include <memory>
#include <vector>

namespace Tamsel {

/// The request of GetRegularReward and GetEventReward.
struct MissionRequest {
    int MissionId = 0;
    int MissionGroupId = 0;
    int OrderId = 0;

    RECORD(MissionRequest, MissionId, MissionGroupId, OrderId);
};

/// The request of GetBulkRegularReward and GetBulkEventReward.
struct MissionBulkRequest {
    Tamsel::RegularMissionType RegularMissionType{};
    int MissionId = 0;

    RECORD(MissionBulkRequest, RegularMissionType, MissionId);
};

/// One mission with the player's progress.
struct MissionUserResponse : MissionResponse {
    int CurrentNum = 0;
    int TotalNum = 0;
    bool RewardGet = false;
    int Limit = 0;

    DERIVED_RECORD(MissionUserResponse, MissionResponse, CurrentNum, TotalNum, RewardGet, Limit);
};

/// The answer of GetMissionData and GetMissionTypeData.
struct MissionListResponse {
    Engine::Nullable<std::vector<MissionUserResponse>> MissionResponses;

    RECORD(MissionListResponse, MissionResponses);
};

/// The answer of GetEventMissionData.
struct EventMissionListResponse {
    Engine::Nullable<std::vector<MissionUserResponse>> MissionResponses;

    RECORD(EventMissionListResponse, MissionResponses);
};

/// The answer of GetRegularReward and GetBulkRegularReward.
struct MissionRewardResponse {
    bool SendGift = false;
    Engine::Nullable<std::vector<UserItemDataResponse>> RewardItems;
    std::shared_ptr<MissionListResponse> MissionList;
    Engine::Nullable<std::vector<UserItemDataResponse>> UpdateUserItems;

    RECORD(MissionRewardResponse, SendGift, RewardItems, MissionList, UpdateUserItems);
};

/// The answer of GetEventReward and GetBulkEventReward.
struct EventMissionRewardResponse {
    bool SendGift = false;
    Engine::Nullable<std::vector<UserItemDataResponse>> RewardItems;
    std::shared_ptr<EventMissionListResponse> MissionList;
    Engine::Nullable<std::vector<UserItemDataResponse>> UpdateUserItems;

    RECORD(EventMissionRewardResponse, SendGift, RewardItems, MissionList, UpdateUserItems);
};

} // namespace Tamsel
