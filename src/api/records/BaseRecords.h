#pragma once

// The base of the answers, which nearly every answer derives from, and the mission progress that it carries.

#include "engine/reflect/Record.h"

#include <vector>

namespace Tamsel {

/// One mission progress notice; element of UpdateMissionResponses.
struct MissionResponse {
    int MissionId = 0;
    int MissionGroupId = 0;
    int OrderId = 0;
    int BaseCount = 0;
    int UserCount = 0;

    RECORD(MissionResponse, MissionId, MissionGroupId, OrderId, BaseCount, UserCount);
};

/// The base of the answers that can carry mission progress.
struct BaseResponse {
    Engine::Nullable<std::vector<MissionResponse>> UpdateMissionResponses;

    RECORD(BaseResponse, UpdateMissionResponses);
};

} // namespace Tamsel
