/*
 * Declares the quest model, which keeps the server's record and the rows found for it side by
 * side. Ids, name and status are read from the record, while order, type and combat come from the
 * quest row and fall back to defaults without it. IsClear builds on IsCompleted, so a completed
 * quest is also a clear one.
 */
#pragma once

#include "masterdata/dto/QuestDtos.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"

namespace Tamsel {

// Declared only, so code that calls the methods returning an ItemID must include its full
// definition.
class ItemID;
struct QuestMissionCompleteMaster;
} // namespace Tamsel

namespace Tamsel::Map {

/// A quest as the maps show it: the server's record joined with its rows. Without a quest row it reads as a battle
/// with no rewards.
class QuestData {
public:
    explicit QuestData(QuestDto dto);

    const QuestDto& Dto() const { return _dto; }
    const Row<RefQuestMaster>& Master() const { return _master; }
    const Rows<ClearRwardMaster>& ClearRewardMaster() const { return _clearRewardMaster; }
    // The type needs its namespace here, because the method of the same name hides it inside the
    // class.
    const Row<Tamsel::QuestMissionCompleteMaster>& QuestMissionCompleteMaster() const {
        return _questMissionCompleteMaster;
    }

    int GroupId() const { return _dto.GroupId; }
    int StageId() const { return _dto.StageId; }
    int QuestId() const { return _dto.QuestId; }
    const std::string& Name() const { return _dto.Name; }
    int DispOrder() const { return _master ? _master->DispOrder : 0; }
    Tamsel::QuestType QuestType() const { return _master ? _master->Type : Tamsel::QuestType::Quest; }
    int RecommendCombat() const { return _master ? _master->TotalCombat : 0; }

    ProgressStatus Progress() const { return _dto.Status; }
    bool IsNew() const { return Progress() == ProgressStatus::New; }
    bool IsCompleted() const;
    // A complete mission record makes this true whatever Status says, since IsCompleted accepts
    // either.
    bool IsClear() const { return Progress() == ProgressStatus::Cleared || IsCompleted(); }

    Row<ClearRwardMaster> FirstClearRewardMaster() const;
    std::optional<ItemID> FirstClearReward() const;
    std::optional<ItemID> MissionCompleteReward() const;
    std::optional<QuestRewardDto> MissionCompleteRewardDto() const;

    // Null for a quest without side goals.
    const std::vector<QuestMissionResult>* Mission() const;
    const std::vector<QuestRewardDto>* MissionReword() const;

private:
    QuestDto _dto;
    Row<RefQuestMaster> _master;
    // The rows sharing the quest's clear reward id, of every drop type; empty when _master is
    // null.
    Rows<ClearRwardMaster> _clearRewardMaster;
    Row<Tamsel::QuestMissionCompleteMaster> _questMissionCompleteMaster;
};

using QuestDatas = std::vector<std::shared_ptr<QuestData>>;

} // namespace Tamsel::Map
