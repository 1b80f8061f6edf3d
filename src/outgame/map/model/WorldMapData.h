#pragma once

#include "masterdata/dto/QuestDtos.h"

namespace Tamsel::Map {

class MapBoxData;

/// One island: the records of its maps, in the server's order.
class WorldMapData {
public:
    /// `maps` is not empty.
    explicit WorldMapData(std::vector<MapDto> maps) : _mapGroup(maps.at(0).MapGroup), _maps(std::move(maps)) {}

    int MapGroup() const { return _mapGroup; }
    const std::vector<MapDto>& Maps() const { return _maps; }

    /// The island's box, made on the first reading, which starts loading its picture, and kept.
    const std::shared_ptr<Map::MapBoxData>& MapBoxData();

private:
    int _mapGroup;
    std::vector<MapDto> _maps;
    std::shared_ptr<Map::MapBoxData> _mapBoxData;
};

using WorldMapDatas = std::vector<std::shared_ptr<WorldMapData>>;

/// The player's choice of one difficulty of an island.
struct SelectMapData {
    int MapGroupId = -1;
    int MapId = -1;
};

} // namespace Tamsel::Map
