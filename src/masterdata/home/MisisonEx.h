#pragma once

#include "masterdata/MasterManager.h"
#include "masterdata/home/MissionMasterItem.h"

namespace Tamsel::MisisonEx {

// Each `mission` is a pointer or optional, possibly empty, to the server's record of a mission's progress.

/// What the mission asks for, with "(1/3)" after it if wanted. Empty for an unknown mission.
std::string GetMissionText(const auto& mission, bool withProgress) {
    const auto group = MasterManager::Current().MissionMasterItems;
    const auto step =
        mission && group ? group->GetStep(mission->MissionId, mission->MissionGroupId, mission->OrderId) : nullptr;
    if (!step) {
        return {};
    }
    return withProgress ? fmt::format("{}({}/{})", step->Body, mission->UserCount, mission->BaseCount) : step->Body;
}

float GetProgressRatio(const auto& mission) {
    if (!mission) {
        return 0;
    }
    if (mission->UserCount >= mission->BaseCount) {
        return 1;
    }
    return static_cast<float>(mission->UserCount) / static_cast<float>(mission->BaseCount);
}

/// Whether both speak of the same step of the same mission.
bool Identical(const auto& src, const auto& dst) {
    return src && dst && src->MissionGroupId == dst->MissionGroupId && src->MissionId == dst->MissionId &&
           src->OrderId == dst->OrderId;
}

} // namespace Tamsel::MisisonEx
