/*
 * Builds the island's box on the first request and returns that same box afterwards.
 */
#include "outgame/map/model/WorldMapData.h"

#include "outgame/map/model/MapBoxData.h"

namespace Tamsel::Map {

const std::shared_ptr<MapBoxData>& WorldMapData::MapBoxData() {
    if (!_mapBoxData) {
        _mapBoxData = std::make_shared<Map::MapBoxData>(_maps);
    }
    return _mapBoxData;
}

} // namespace Tamsel::Map
