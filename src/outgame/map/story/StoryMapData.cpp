/*
 * Gathers what the map view and the island picture show from the shared map model. The map's loads
 * build on each other, from map to stages to quests, and each first clears what depends on it, so
 * no list outlives its parent. The picture's load pairs its settings asset with the stages by
 * position and yields one icon record for each stage in the quest tables.
 */
#include "outgame/map/story/StoryMapData.h"

#include "app/main/MainServices.h"
#include "engine/format/Format.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/map/model/MapDataManager.h"

namespace Tamsel::Map {

// Everything is cleared before the wait, so an id that is not in the list leaves no map, stages or
// quests behind.
Routine StoryMapData::LoadStoryMapMapData(int mapId) {
    _mapData = nullptr;
    _stageData.clear();
    _questData.clear();
    co_await MapDataManager::Instance()->LoadMapsAndWait();
    for (const std::shared_ptr<Map::MapData>& map : MapDataManager::Instance()->Maps().value_or(MapDatas())) {
        if (map->GroupId() == mapId) {
            _mapData = map;
            break;
        }
    }
}

// A map already held is kept whatever `mapId` says; the id matters just when there is none. To
// show another map, use a new object or call LoadStoryMapMapData first.
Routine StoryMapData::LoadStoryMapStageData(int mapId) {
    _stageData.clear();
    _questData.clear();
    if (!_mapData) {
        co_await LoadStoryMapMapData(mapId);
    }
    // The local pointer keeps this map alive and the same across the wait, even if another load
    // resets the member meanwhile.
    if (const std::shared_ptr<Map::MapData> map = _mapData) {
        co_await map->LoadStagesAndWait();
        _stageData = map->Stages().value_or(StageDatas());
    }
}

Routine StoryMapData::LoadStoryMapQuestData(int mapId) {
    _questData.clear();
    if (!_mapData) {
        co_await LoadStoryMapStageData(mapId);
    }
    // One stage after another: each stage's list is asked for once the one before it has come, so that a list that
    // fails is retried, or given up, before the next is asked for.
    const StageDatas stages = _stageData;
    // The loop runs over a copy, since another load could clear the member during a wait and
    // invalidate the iterators.
    for (const std::shared_ptr<Map::StageData>& stage : stages) {
        co_await stage->LoadQuestsAndWait();
        const QuestDatas& quests = stage->Quests().value_or(QuestDatas());
        _questData.insert(_questData.end(), quests.begin(), quests.end());
    }
}

// Without `data` the defaults stay: an empty name, no progress and ids of -1.
StoryMapStageIconData::StoryMapStageIconData(bool enabled, MapStageData stageData,
                                             const std::shared_ptr<Map::StageData>& data)
    : _isEnabled(enabled), _worldMapStageData(std::move(stageData)) {
    if (data) {
        _stageName = data->Name();
        _progress = data->Progress();
        _mapId = data->GroupId();
        _stageId = data->StageId();
    }
}

std::string StoryMapMapImageData::StageDataPath() const {
    return Format(WorldMapStageInfo::StageInfoPath, _mapId);
}

// `data` must not be null, and its stages should be loaded already, because a missing list counts
// as empty here and enables no icon.
Routine StoryMapMapImageData::LoadStageData(std::shared_ptr<Map::MapData> data) {
    _mapStageInfoData = nullptr;
    _stageIconData.clear();
    // Set before StageDataPath is called, which builds the path from it.
    _mapId = data->GroupId();

    // A picture that cannot be had leaves the icons disabled rather than the screen waiting.
    const Cell<std::shared_ptr<const WorldMapStageInfo>> loaded;
    // Both handlers set this flag, so the wait below ends on failure too, with `loaded` still
    // empty.
    const Flag answered;
    MainServices::AssetBundleFacade()->AssetBundle_LoadAsset<WorldMapStageInfo>(
        StageDataPath(),
        [loaded, answered](const std::string&, std::shared_ptr<WorldMapStageInfo> info) {
            loaded.Set(std::move(info));
            answered.Set();
        },
        [answered, path = StageDataPath()](auto&&...) {
            Log::Warning("The island picture {} could not be loaded", path);
            answered.Set();
        });
    co_await Until(answered);
    _mapStageInfoData = *loaded;

    const int allStageCount = static_cast<int>(
        RowsWhere(MasterManager::Current().QuestMasterItems->Stages, &StageMaster::GroupId, _mapId).size());
    const StageDatas& stages = data->Stages().value_or(StageDatas());
    const int reached = static_cast<int>(
        std::ranges::count_if(stages, [](const auto& stage) { return stage->Progress() != ProgressStatus::Locked; }));
    const int settings = _mapStageInfoData ? static_cast<int>(_mapStageInfoData->Stages().size()) : 0;
    // With 5 stages in the tables, settings for 4 and 3 reached, icons 0 to 2 are enabled and 3
    // and 4 are not. Without settings the limit is 0, so the loop never reads through the null
    // pointer.
    const int enabledStageCount = std::min(settings, reached);

    for (int i = 0; i < allStageCount; ++i) {
        // The server may have sent fewer stages than the tables hold.
        const std::shared_ptr<Map::StageData> stage = i < std::ssize(stages) ? stages[i] : nullptr;
        if (i < enabledStageCount) {
            _stageIconData.emplace_back(true, _mapStageInfoData->Stages()[i], stage);
        } else {
            _stageIconData.emplace_back(false, MapStageData(), stage);
        }
    }
    _initialized = true;
    co_await NextFrame();
}

} // namespace Tamsel::Map
