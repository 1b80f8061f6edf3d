/*
 * Joins a map's record with its world-map row and fetches the rest on demand. Stages arrive
 * through a callback that sets _stages, which is what the waiting routine watches. The look is
 * chosen from the table's rows for this map, after their conditions have been checked.
 */
#include "outgame/map/model/MapData.h"

#include "masterdata/MasterManager.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/map/model/DtosLoaders.h"
#include "outgame/map/model/MapDataFactories.h"

namespace Tamsel::Map {

// GroupId() reads _dto, so _dto must stay declared before _master: members are initialised in
// declaration order.
MapData::MapData(MapDto dto)
    : _dto(std::move(dto)),
      _master(FirstRow(MasterManager::Current().QuestMasterItems->Maps, &WorldMapMaster::GroupId, GroupId())) {}

Routine MapData::LoadStagesAndWait() {
    if (!_stages) {
        StageDtosLoader(GroupId()).Load(Bind(this, [this](const std::vector<StageDto>& records) {
            _stages = StageDataFactory::CreateStageDatas(records);
        }));
    }
    co_await Until([this] { return _stages.has_value(); });
}

std::shared_ptr<StageData> MapData::FindStage(int stageId) const {
    if (!_stages) {
        return nullptr;
    }
    const auto found = std::ranges::find(*_stages, stageId, &StageData::StageId);
    return found == _stages->end() ? nullptr : *found;
}

Routine MapData::LoadMapBgMaster() {
    std::vector<std::shared_ptr<MapBgData>> candidates;
    for (const Row<MapBGMaster>& row : MasterManager::Current().QuestMasterItems->MapBGs) {
        if (row->GroupId == GroupId()) {
            candidates.push_back(std::make_shared<MapBgData>(row));
        }
    }
    for (const std::shared_ptr<MapBgData>& candidate : candidates) {
        co_await candidate->CheckCondtion();
    }
    // Later rows overwrite earlier ones, so the table's order ranks the looks, from weakest to
    // strongest.
    for (const std::shared_ptr<MapBgData>& candidate : candidates) {
        if (candidate->Enable()) {
            _bg = candidate;
        }
    }
}

} // namespace Tamsel::Map
