#pragma once

#include "Prelude.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/WaveRows.h"
#include "outgame/map/model/QuestData.h"

namespace Tamsel::Map {

/// Whether a map or stage with that progress counts as clear.
constexpr bool IsClearProgress(ProgressStatus progress) {
    return progress == ProgressStatus::Cleared || progress == ProgressStatus::Complete;
}

/// A stage as the maps show it: the server's record joined with its rows, and its quests once they are loaded.
class StageData : public Trackable {
public:
    explicit StageData(StageDto dto);

    const StageDto& Dto() const { return _dto; }
    const Row<StageMaster>& Master() const { return _master; }

    int GroupId() const { return _dto.GroupId; }
    int StageId() const { return _dto.StageId; }
    const std::string& Name() const { return _dto.Name; }
    ProgressStatus Progress() const { return _dto.Progress; }
    bool IsNew() const { return Progress() == ProgressStatus::New; }
    bool IsClear() const { return IsClearProgress(Progress()); }
    int16_t BgId() const { return _master ? _master->BG : 0; }
    std::string BgName() const { return _bgMaster ? _bgMaster->Name : ""; }
    std::string MapName() const { return _mapMaster ? _mapMaster->SubName : ""; }
    Tamsel::Difficulty Difficulty() const { return _mapMaster ? _mapMaster->Difficulty : Tamsel::Difficulty::Normal; }

    /// Absent until LoadQuestsAndWait has ended once.
    const std::optional<QuestDatas>& Quests() const { return _quests; }

    /// Asks the server only the first time.
    Routine LoadQuestsAndWait();

    /// The first of its quests with that id, or null; null too while they are not loaded.
    std::shared_ptr<QuestData> FindQuest(int questId) const;

private:
    StageDto _dto;
    Row<StageMaster> _master;
    Row<WorldMapMaster> _mapMaster;
    Row<QuestBGMaster> _bgMaster;
    std::optional<QuestDatas> _quests;
};

using StageDatas = std::vector<std::shared_ptr<StageData>>;

} // namespace Tamsel::Map
