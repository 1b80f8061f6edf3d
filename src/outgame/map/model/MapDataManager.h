#pragma once

#include "outgame/map/model/MapData.h"
#include "outgame/map/model/WorldMapData.h"
#include "util/instances/SingltonSafe.h"

namespace Tamsel::Map {

/// Holds the story maps as the server last described them.
class MapDataManager final : public SingltonSafe<MapDataManager> {
public:
    // Absent from the start of a load until its answer.
    const std::optional<MapDatas>& Maps() const { return _maps; }
    const std::optional<WorldMapDatas>& WorldMaps() const { return _worldMaps; }

    /// The first story map of that id, or null.
    std::shared_ptr<MapData> FindMap(int groupId) const;

    /// Replaces every model, so that stages and quests are asked for anew too.
    Routine LoadMapsAndWait();

private:
    void Apply(std::vector<MapDto> records);

    std::optional<MapDatas> _maps;
    std::optional<WorldMapDatas> _worldMaps;

    /// The maps before the last load. Screens may still be showing them and following their links.
    MapDatas _previousMaps;
};

} // namespace Tamsel::Map
