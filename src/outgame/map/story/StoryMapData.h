#pragma once

#include "masterdata/enums/QuestEnums.h"
#include "outgame/map/model/MapArtRecords.h"
#include "outgame/map/model/MapData.h"

namespace Tamsel::Map {

/// One map with all its stages and all their quests, as the stage and quest boxes show them.
class StoryMapData : public Trackable {
public:
    const std::shared_ptr<Map::MapData>& MapData() const { return _mapData; }
    const StageDatas& StageData() const { return _stageData; }

    /// Stage after stage, each stage's quests in the model's order.
    const QuestDatas& QuestData() const { return _questData; }

    /// Reloads the map list and takes the map of that id, or none.
    Routine LoadStoryMapMapData(int mapId);
    Routine LoadStoryMapStageData(int mapId);

    /// Loads the map, if none is held, its stages and the quests of every stage.
    Routine LoadStoryMapQuestData(int mapId);

private:
    std::shared_ptr<Map::MapData> _mapData;
    StageDatas _stageData;
    QuestDatas _questData;
};

/// What one stage icon of the island picture shows. Fixed once made.
class StoryMapStageIconData {
public:
    /// `data` may be absent, for a stage that the server did not send.
    StoryMapStageIconData(bool enabled, MapStageData stageData, const std::shared_ptr<Map::StageData>& data);

    bool IsEnabled() const { return _isEnabled; }
    const MapStageData& WorldMapStageData() const { return _worldMapStageData; }
    const std::string& StageName() const { return _stageName; }
    ProgressStatus Progress() const { return _progress; }
    int MapId() const { return _mapId; }
    int StageId() const { return _stageId; }

private:
    bool _isEnabled;
    MapStageData _worldMapStageData;
    std::string _stageName;
    ProgressStatus _progress = ProgressStatus::None;
    int _mapId = -1;
    int _stageId = -1;
};

/// The island picture's settings of one map, paired by position with the map's stages.
class StoryMapMapImageData : public Trackable {
public:
    /// Null when the settings could not be had.
    const std::shared_ptr<const WorldMapStageInfo>& MapStageInfoData() const { return _mapStageInfoData; }
    const std::vector<StoryMapStageIconData>& StageIconData() const { return _stageIconData; }
    bool Initialized() const { return _initialized; }

    /// One record for each stage of the map in the quest tables. Without settings every icon is disabled.
    Routine LoadStageData(std::shared_ptr<Map::MapData> data);

    std::string StageDataPath() const;

private:
    std::shared_ptr<const WorldMapStageInfo> _mapStageInfoData;
    std::vector<StoryMapStageIconData> _stageIconData;
    bool _initialized = false;
    int _mapId = -1;
};

} // namespace Tamsel::Map
