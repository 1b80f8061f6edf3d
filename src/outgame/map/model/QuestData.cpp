/*
 * Joins a quest's record with its table rows once, in the constructor, and answers questions about
 * state and rewards from the result. Clear rewards are reached through the quest row, the mission
 * reward directly by the three ids. A missing row gives an empty answer and not an error.
 */
#include "outgame/map/model/QuestData.h"

#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/home/MissionMasterItem.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel::Map {

QuestData::QuestData(QuestDto dto) : _dto(std::move(dto)) {
    const MasterGroup& masters = MasterManager::Current();
    _master = masters.QuestMasterItems->Find(GroupId(), StageId(), QuestId());
    // Without a quest row there is no reward id to search by, so the list stays empty.
    if (_master) {
        _clearRewardMaster =
            RowsWhere(masters.QuestMasterItems->ClearRewards, &ClearRwardMaster::ClearRwardId, _master->ClearRewardId);
    }
    _questMissionCompleteMaster = FirstRow(masters.MissionMasterItems->QuestMissionComplete, [&](const auto& row) {
        return row.GroupId == GroupId() && row.StageId == StageId() && row.QuestId == QuestId();
    });
}

// Either sign is enough: a quest whose mission record is complete counts as completed even when
// its status is only Cleared.
bool QuestData::IsCompleted() const {
    return (_dto.QuestMissionDto && _dto.QuestMissionDto->IsComplete) || Progress() == ProgressStatus::Complete;
}

Row<ClearRwardMaster> QuestData::FirstClearRewardMaster() const {
    return FirstRow(_clearRewardMaster, &ClearRwardMaster::QuestDropType, QuestDropType::First);
}

// Gives the item alone; its row, from FirstClearRewardMaster, holds the rest.
std::optional<ItemID> QuestData::FirstClearReward() const {
    const Row<ClearRwardMaster> row = FirstClearRewardMaster();
    return row ? std::optional(ItemID(row->ItemCategoryId, row->ItemId)) : std::nullopt;
}

std::optional<ItemID> QuestData::MissionCompleteReward() const {
    const auto& row = _questMissionCompleteMaster;
    return row ? std::optional(ItemID(row->ItemCategory, row->ItemId)) : std::nullopt;
}

std::optional<QuestRewardDto> QuestData::MissionCompleteRewardDto() const {
    const auto& row = _questMissionCompleteMaster;
    if (!row) {
        return std::nullopt;
    }
    return QuestRewardDto{.ItemCategory = row->ItemCategory, .ItemId = row->ItemId, .Count = row->ItemNum};
}

// The pointer leads into this object's own record, so it must not be used after the QuestData is
// gone.
const std::vector<QuestMissionResult>* QuestData::Mission() const {
    return _dto.QuestMissionDto ? &_dto.QuestMissionDto->QuestMissionResults : nullptr;
}

const std::vector<QuestRewardDto>* QuestData::MissionReword() const {
    return _dto.QuestMissionDto ? &_dto.QuestMissionDto->QuestRewardDto : nullptr;
}

} // namespace Tamsel::Map
