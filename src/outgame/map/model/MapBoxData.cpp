/*
 * Builds one island's box from its map records and picks its picture. The constructor fills
 * titles, ids and progress at once, then LoadPicture asks for the picture record, whose arrival
 * sets a first sprite and starts SetChangeSprite. That routine loads the stages of both maps
 * before it weighs the replacements against them. Each end of this chain clears _isLoading, with
 * or without a picture.
 */
#include "outgame/map/model/MapBoxData.h"

#include "app/main/GameMainManager.h"
#include "engine/format/Format.h"
#include "engine/render/Sprite.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/map/model/MapArtRecords.h"
#include "outgame/map/model/MapDataManager.h"

namespace Tamsel::Map {
namespace {

const MapDto* FirstOf(const std::vector<MapDto>& maps, Difficulty difficulty) {
    const auto found = std::ranges::find(maps, difficulty, &MapDto::Difficulty);
    return found == maps.end() ? nullptr : &*found;
}

// A map that was not found, or whose stages are absent, counts as having no clear stage.
bool HasClearStage(const std::shared_ptr<MapData>& map, int stageId) {
    if (!map || !map->Stages()) {
        return false;
    }
    const std::shared_ptr<StageData> stage = map->FindStage(stageId);
    return stage && stage->IsClear();
}

// Asks for nothing when the map is null or already holds its stages.
Routine LoadStagesOf(std::shared_ptr<MapData> map) {
    if (map && !map->Stages()) {
        co_await map->LoadStagesAndWait();
    }
}

} // namespace

MapBoxData::MapBoxData(const std::vector<MapDto>& maps) {
    const Rows<WorldMapMaster>& rows = MasterManager::Current().QuestMasterItems->Maps;
    for (const MapDto& map : maps) {
        const Row<WorldMapMaster> row = FirstRow(rows, [&](const WorldMapMaster& candidate) {
            return candidate.MapGroup == map.MapGroup && candidate.GroupId == map.GroupId;
        });
        // Keeps the row of lowest difficulty; on a tie the earlier one stays, because the
        // comparison is strict.
        if (row && (!_master || row->Difficulty < _master->Difficulty)) {
            _master = row;
        }
    }
    if (const MapDto* normal = FirstOf(maps, Difficulty::Normal)) {
        _normalDto = *normal;
        _normalMapId = normal->GroupId;
        _normalProgress = normal->Progress;
    }
    if (const MapDto* hard = FirstOf(maps, Difficulty::Hard)) {
        _hardDto = *hard;
        _hardMapId = hard->GroupId;
        _hardProgress = hard->Progress;
    }
    if (_master) {
        _mapGroupId = _master->MapGroup;
        _mapTitle = _master->Title;
        _mapName = _master->Name;
        _mapSubName = _master->SubName;
    }
    // Both progresses must be set before this call. A difficulty without a record is still at None
    // here.
    _mapGroupProgress = CombinedProgress(_normalProgress, _hardProgress);
    LoadPicture();
}

// The tests run in order and the first match decides. Complete with New fails the first three and
// gives Progress at the fourth; Cleared with None gives Cleared at the third.
ProgressStatus MapBoxData::CombinedProgress(ProgressStatus normal, ProgressStatus hard) {
    using enum ProgressStatus;
    if (normal == Complete && (hard == Complete || hard == None)) {
        return Complete;
    }
    if (normal == Complete && hard == Cleared) {
        return Cleared;
    }
    if (normal == Cleared && (hard == Cleared || hard == Complete || hard == None)) {
        return Cleared;
    }
    if (normal == Progress || hard == New || hard == Progress) {
        return Progress;
    }
    if (normal == New && hard == None) {
        return New;
    }
    // An island whose only map is locked is as closed as one whose two maps are: shown open, its button would lead
    // to a map with nothing to play.
    if (normal == Locked && (hard == Locked || hard == None)) {
        return Locked;
    }
    return None;
}

void MapBoxData::LoadPicture() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const std::shared_ptr<IAssetBundleFacade> facade = main ? main->AssetBundleFacade() : nullptr;
    if (!facade) {
        _isLoading = false;
        return;
    }
    const std::string path = Format(WorldMapMapInfo::MapInfoPath, _normalMapId);
    // Without its picture record the box is still shown, only without a picture.
    const auto arrived = [this](const std::string&, std::shared_ptr<WorldMapMapInfo> info) {
        if (!info) {
            _isLoading = false;
            return;
        }
        // This picture stays if no replacement qualifies. The box still counts as loading until
        // the routine started next has gone through them.
        _mapSprite = info->MapSprite();
        StartDetached(SetChangeSprite(std::move(info)));
    };
    const auto failed = [this, path](auto&&...) {
        Log::Warning("There is no island picture {}", path);
        _isLoading = false;
    };
    facade->AssetBundle_LoadAsset<WorldMapMapInfo>(path, Bind(this, arrived), Bind(this, failed));
}

Routine MapBoxData::SetChangeSprite(std::shared_ptr<const WorldMapMapInfo> info) {
    const Ref<MapDataManager> manager = MapDataManager::Instance();
    // Maps already present are used as they are; another load would discard them and their loaded
    // stages.
    if (!manager->Maps()) {
        co_await manager->LoadMapsAndWait();
    }
    const std::shared_ptr<MapData> normal = manager->FindMap(_normalMapId);
    co_await LoadStagesOf(normal);
    const std::shared_ptr<MapData> hard = manager->FindMap(_hardMapId);
    co_await LoadStagesOf(hard);
    // There is no early exit, so a later match overwrites an earlier one: if the first and third
    // replacements qualify, the third is shown. A clear stage on either difficulty is enough.
    for (const MapSpriteData& change : info->ChangeSpriteData()) {
        if (HasClearStage(normal, change.clearStageId) || HasClearStage(hard, change.clearStageId)) {
            _mapSprite = change.sprite;
        }
    }
    _isLoading = false;
}

} // namespace Tamsel::Map
