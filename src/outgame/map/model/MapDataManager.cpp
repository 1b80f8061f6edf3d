/*
 * Loads the maps and publishes them in two forms, single maps and islands. LoadMapsAndWait empties
 * both, and Apply refills them from one filtered list, so they describe the same records.
 */
#include "outgame/map/model/MapDataManager.h"

#include "masterdata/enums/QuestEnums.h"
#include "outgame/map/model/DtosLoaders.h"
#include "outgame/map/model/MapDataFactories.h"

namespace Tamsel::Map {

Routine MapDataManager::LoadMapsAndWait() {
    if (_maps) {
        // Links between maps are weak, so this list keeps the old ones alive.
        _previousMaps = std::move(*_maps);
    }
    _maps.reset();
    _worldMaps.reset();
    MapDtosLoader().Load(Bind(this, &MapDataManager::Apply));
    co_await Until([this] { return _maps && _worldMaps; });
}

std::shared_ptr<MapData> MapDataManager::FindMap(int groupId) const {
    if (!_maps) {
        return nullptr;
    }
    const auto found = std::ranges::find(*_maps, groupId, &MapData::GroupId);
    return found == _maps->end() ? nullptr : *found;
}

void MapDataManager::Apply(std::vector<MapDto> records) {
    std::erase_if(records, [](const MapDto& record) { return record.Type != MapType::Story; });
    _maps = MapDataFactory::CreateMapDatas(records);
    _worldMaps = WorldMapDataFactory::CreateWorldMapData(records);
}

} // namespace Tamsel::Map
