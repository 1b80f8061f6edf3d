#pragma once

#include "masterdata/enums/QuestEnums.h"
#include "outgame/map/model/MapBgData.h"
#include "outgame/map/model/StageData.h"

namespace Tamsel::Map {

/// One island at one difficulty, linked to the maps around it.
class MapData : public Trackable {
public:
    explicit MapData(MapDto dto);

    int GroupId() const { return _dto.GroupId; }

    /// The island.
    int MapGroupId() const { return _dto.MapGroup; }
    const std::string& Title() const { return _dto.Title; }
    const std::string& Name() const { return _dto.Name; }
    const std::string& SubName() const { return _dto.SubName; }
    Tamsel::Difficulty Difficulty() const { return _dto.Difficulty; }
    ProgressStatus Progress() const { return _dto.Progress; }
    bool IsNew() const { return Progress() == ProgressStatus::New; }
    bool IsClear() const { return IsClearProgress(Progress()); }
    Tamsel::AppearType AppearType() const { return _master ? _master->AppearType : Tamsel::AppearType::None; }
    int AppearValue() const { return _master ? _master->AppearValue : 0; }

    // Null when there is none. The links are weak, because they form cycles.
    std::shared_ptr<MapData> PrevMap() const { return _prevMap.lock(); }
    std::shared_ptr<MapData> NextMap() const { return _nextMap.lock(); }
    std::shared_ptr<MapData> OtherDifficultyMap() const { return _otherDifficultyMap.lock(); }
    void SetPrevMap(const std::shared_ptr<MapData>& map) { _prevMap = map; }
    void SetNextMap(const std::shared_ptr<MapData>& map) { _nextMap = map; }
    void SetOtherDifficulty(const std::shared_ptr<MapData>& map) { _otherDifficultyMap = map; }
    bool HasPrev() const { return PrevMap() != nullptr; }
    bool HasNext() const { return NextMap() != nullptr; }
    bool HasOtherDifficulty() const { return OtherDifficultyMap() != nullptr; }

    /// Absent until LoadStagesAndWait has ended once.
    const std::optional<StageDatas>& Stages() const { return _stages; }

    /// Asks the server only the first time.
    Routine LoadStagesAndWait();

    /// The first of its stages with that id, or null; null too while they are not loaded.
    std::shared_ptr<StageData> FindStage(int stageId) const;

    /// The look chosen by LoadMapBgMaster; null until one is.
    const std::shared_ptr<MapBgData>& Bg() const { return _bg; }

    /// Takes the last of the map's looks whose condition holds, and keeps the one it had when none does.
    Routine LoadMapBgMaster();

private:
    MapDto _dto;
    Row<WorldMapMaster> _master;
    std::weak_ptr<MapData> _prevMap;
    std::weak_ptr<MapData> _nextMap;
    std::weak_ptr<MapData> _otherDifficultyMap;
    std::optional<StageDatas> _stages;
    std::shared_ptr<MapBgData> _bg;
};

using MapDatas = std::vector<std::shared_ptr<MapData>>;

} // namespace Tamsel::Map
