#include "masterdata/home/MissionMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/table/MasterNameAttribute.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {

void MissionMasterItem::Refine(Engine::Describer<MissionMasterItem>& type) {
    NameTables(type, {{"RegularMission", "RegularMissionMaster"},
                      {"RegularMissionInfo", "RegularMissionInfoMaster"},
                      {"RegularMissionValue", "RegularMissionValueMaster"},
                      {"RegularMissionReward", "RegularMissionRewardMaster"},
                      {"LoginBonus", "LoginBonusMaster"},
                      {"MissionStaff", "MissionStaffMaster"},
                      {"QuestMissionComplete", "QuestMissionCompleteMaster"}});
}

Row<RegularMissionInfoMaster> MissionMasterItem::GetStep(int missionId, int missionGroupId, int orderId) const {
    return FirstRow(RegularMissionInfo, [&](const auto& step) {
        return step.MissionId == missionId && step.MissionGroupId == missionGroupId && step.OrderId == orderId;
    });
}

DESCRIBE_RECORD(MissionMasterItem);

} // namespace Tamsel
