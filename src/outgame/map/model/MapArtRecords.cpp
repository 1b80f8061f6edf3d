/*
 * Describes the fields of the map picture assets and looks up single stages in them by a linear
 * search.
 */
#include "outgame/map/model/MapArtRecords.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Map {

DESCRIBE(WorldMapMapInfo) {
    FIELDS(_mapSprite, _changeSpriteData);
}

DESCRIBE(WorldMapStageInfo) {
    FIELDS(_mapSprite, _changeSpriteData, _mapEffectData, _stages);
}

DESCRIBE(MapStageInfo) {
    FIELDS(id, stages);
}

MapStageData WorldMapStageInfo::Stage(int stageId) const {
    const auto found = std::ranges::find(_stages, stageId, &MapStageData::stageId);
    // Returns a copy. A miss gives a record whose `stageId` is 0 and whose sprite is null.
    return found == _stages.end() ? MapStageData{} : *found;
}

const StageInfo* MapStageInfo::GetStageInfo(int stageId) const {
    const auto found = std::ranges::find(stages, stageId, &StageInfo::StageId);
    // Points into `stages`, so the result is valid only until that vector changes or its asset
    // goes.
    return found == stages.end() ? nullptr : &*found;
}

} // namespace Tamsel::Map
