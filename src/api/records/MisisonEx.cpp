/*
 * Turns a mission's progress record into display text and a ratio, and compares two records by
 * their ids; only the text needs master data.
 */
#include "api/records/MisisonEx.h"

#include "api/records/BaseRecords.h"
#include "masterdata/MasterManager.h"
#include "masterdata/home/MissionMasterItem.h"

namespace Tamsel::MisisonEx {

std::string GetMissionText(const MissionResponse* mission, bool withProgress) {
    const auto group = MasterManager::Current().MissionMasterItems;
    // A null mission or absent master data gives a null step, so the test below covers both along
    // with an unknown step.
    const auto step =
        mission && group ? group->GetStep(mission->MissionId, mission->MissionGroupId, mission->OrderId) : nullptr;
    if (!step) {
        return {};
    }
    // The count is not capped here: 5 of 3 prints as "(5/3)", while GetProgressRatio gives 1.
    return withProgress ? fmt::format("{}({}/{})", step->Body, mission->UserCount, mission->BaseCount) : step->Body;
}

float GetProgressRatio(const MissionResponse* mission) {
    if (!mission) {
        return 0;
    }
    // Caps the ratio at 1 and keeps 0 of 0 away from the division.
    if (mission->UserCount >= mission->BaseCount) {
        return 1;
    }
    return static_cast<float>(mission->UserCount) / static_cast<float>(mission->BaseCount);
}

bool Identical(const MissionResponse* src, const MissionResponse* dst) {
    // Two null records do not count as identical.
    return src && dst && src->MissionGroupId == dst->MissionGroupId && src->MissionId == dst->MissionId &&
           src->OrderId == dst->OrderId;
}

} // namespace Tamsel::MisisonEx
