#pragma once

#include "outgame/map/model/MapData.h"
#include "outgame/map/model/WorldMapData.h"

// Models from the server's records, in their order.

namespace Tamsel::Map {

struct MapDataFactory {
    /// A map is linked forward, and to its hard counterpart, only once it is clear.
    static MapDatas CreateMapDatas(const std::vector<MapDto>& records);
};

struct StageDataFactory {
    static StageDatas CreateStageDatas(const std::vector<StageDto>& records);
};

struct QuestDataFactory {
    static QuestDatas CreateQuestDatas(const std::vector<QuestDto>& records);
};

struct WorldMapDataFactory {
    /// One for each island, in the order of their first records.
    static WorldMapDatas CreateWorldMapData(const std::vector<MapDto>& records);
};

} // namespace Tamsel::Map
