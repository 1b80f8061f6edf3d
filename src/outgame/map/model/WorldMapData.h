#pragma once

#include "masterdata/dto/QuestDtos.h"

namespace Tamsel::Map {

/// One island: the records of its maps, in the server's order.
class WorldMapData {
public:
    /// `maps` is not empty.
    explicit WorldMapData(std::vector<MapDto> maps) : _mapGroup(maps.at(0).MapGroup), _maps(std::move(maps)) {}

    int MapGroup() const { return _mapGroup; }
    const std::vector<MapDto>& Maps() const { return _maps; }

    // TODO(outgame/map): MapBoxData, built on first reading.

private:
    int _mapGroup;
    std::vector<MapDto> _maps;
};

using WorldMapDatas = std::vector<std::shared_ptr<WorldMapData>>;

/// The player's choice of one difficulty of an island.
struct SelectMapData {
    int MapGroupId = -1;
    int MapId = -1;
};

} // namespace Tamsel::Map
