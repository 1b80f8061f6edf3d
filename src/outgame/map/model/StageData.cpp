/*
 * Joins a stage's record with its stage, map and background rows, and loads its quests on demand.
 * The answer's callback fills _quests, which LoadQuestsAndWait waits for. FindQuest searches that
 * list and never starts a load itself.
 */
#include "outgame/map/model/StageData.h"

#include "masterdata/MasterManager.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/map/model/DtosLoaders.h"
#include "outgame/map/model/MapDataFactories.h"

namespace Tamsel::Map {

StageData::StageData(StageDto dto) : _dto(std::move(dto)) {
    const QuestMasterItem& tables = *MasterManager::Current().QuestMasterItems;
    _master = FirstRow(tables.Stages, &StageMaster::StageId, StageId());
    _mapMaster = FirstRow(tables.Maps, &WorldMapMaster::GroupId, GroupId());
    // The background id comes from the stage row, so _master must be looked up first.
    _bgMaster = _master ? FirstRow(tables.BG, &QuestBGMaster::BGId, _master->BG) : nullptr;
}

Routine StageData::LoadQuestsAndWait() {
    if (!_quests) {
        QuestDtosLoader(GroupId(), StageId()).Load(Bind(this, [this](const std::vector<QuestDto>& records) {
            _quests = QuestDataFactory::CreateQuestDatas(records);
        }));
    }
    co_await Until([this] { return _quests.has_value(); });
}

std::shared_ptr<QuestData> StageData::FindQuest(int questId) const {
    if (!_quests) {
        return nullptr;
    }
    const auto found = std::ranges::find(*_quests, questId, &QuestData::QuestId);
    return found == _quests->end() ? nullptr : *found;
}

} // namespace Tamsel::Map
