#include "outgame/map/model/MapData.h"

#include "masterdata/MasterManager.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "outgame/map/model/DtosLoaders.h"
#include "outgame/map/model/MapDataFactories.h"

namespace Tamsel::Map {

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

} // namespace Tamsel::Map
