#pragma once

#include "masterdata/home/MissionRows.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

/// The tables of missions and login bonuses.
struct MissionMasterItem : IMasterItem {
    Rows<RegularMissionMaster> RegularMission;
    Rows<RegularMissionInfoMaster> RegularMissionInfo;
    Rows<RegularMissionValueMaster> RegularMissionValue;
    Rows<RegularMissionRewardMaster> RegularMissionReward;
    Rows<LoginBonusMaster> LoginBonus;
    Rows<MissionStaffMaster> MissionStaff;
    Rows<QuestMissionCompleteMaster> QuestMissionComplete;

    Row<RegularMissionInfoMaster> GetStep(int missionId, int missionGroupId, int orderId) const;

    LARGE_RECORD(MissionMasterItem, RegularMission, RegularMissionInfo, RegularMissionValue, RegularMissionReward,
                 LoginBonus, MissionStaff, QuestMissionComplete);
    static void Refine(Engine::Describer<MissionMasterItem>& type);
};

} // namespace Tamsel
