/*
 * Joins one mission of the server's answer with its master rows into the value that a list row
 * shows. The step row, found by mission, group and order id, gives the text, hint and jump, and
 * its reward id picks the items; progress, limit and the received flag come from the answer.
 */
#include "outgame/events/missions/MissionBoxData.h"

#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/home/MissionMasterItem.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel::Missions {

MissionBoxData MissionBoxData::SetMissionBoxData(const MissionUserResponse& mission) {
    MissionBoxData data;
    const MissionMasterItem& tables = *MasterManager::Current().MissionMasterItems;
    const Row<RegularMissionInfoMaster> step =
        tables.GetStep(mission.MissionId, mission.MissionGroupId, mission.OrderId);
    // Without a step the default object goes back: all ids 0, no items and a target of 0, so
    // IsCleared() is false for it.
    if (!step) {
        return data;
    }
    for (const auto& reward :
         RowsWhere(tables.RegularMissionReward, &RegularMissionRewardMaster::RewardId, step->RewardId)) {
        data._itemPack.push_back({ItemID(reward->ItemCategory, reward->ItemId), reward->ItemNum});
    }
    data._missionId = mission.MissionId;
    data._missionGroupId = mission.MissionGroupId;
    data._orderId = mission.OrderId;
    data._isExtraMission = step->MissionId == static_cast<int>(RegularMissionType::ExtraMission);
    // Finds the first emblem in reward order; with none it gives end(), which is tested before the
    // item is read.
    const auto emblem = std::ranges::find(data._itemPack, ItemCategory::Emblem,
                                          [](const ItemPack& pack) { return pack.item.Category(); });
    // An extra mission that gives an emblem is told by the emblem's own caption.
    data._bodyText =
        data._isExtraMission && emblem != data._itemPack.end() ? ItemIDEx::GetCaption(emblem->item) : step->Body;
    data._currentProgressNum = mission.CurrentNum;
    data._totalProgressNum = mission.TotalNum;
    data._limit = mission.Limit;
    data._jumpType = step->JumpType;
    data._jumpParam = step->JumpParam;
    data._isGetReward = mission.RewardGet;
    data._extraMissionHint = step->HintBody;
    return data;
}

std::string MissionBoxData::ProgressStr() const {
    return Format("{0}/{1}", _currentProgressNum, _totalProgressNum);
}

// Both numbers are cast before dividing, so 3 of 4 gives 0.75, not 0. The result isn't capped: 5
// of 4 gives 1.25, which IsCleared() accepts.
float MissionBoxData::ProgressValue() const {
    // A row without a target is never cleared.
    return _totalProgressNum > 0 ? static_cast<float>(_currentProgressNum) / static_cast<float>(_totalProgressNum) : 0;
}

} // namespace Tamsel::Missions
