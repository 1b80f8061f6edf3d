/*
 * Decides whether one map look may be used. CheckCondtion either enables it outright or awaits
 * GetQuestData, which goes from the quest's row to its map, then its stage, then the quest,
 * loading what is absent. GetQuestData calls its callback once on each path, so a failed lookup
 * counts as not clear.
 */
#include "outgame/map/model/MapBgData.h"

#include "engine/format/Parse.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/map/model/MapDataManager.h"

namespace Tamsel::Map {

Routine MapBgData::CheckCondtion() {
    switch (_master->ConditionType) {
    case MapBGConditionType::Default:
        _enable = true;
        break;
    case MapBGConditionType::QuestClear: {
        const Cell<bool> clear;
        // The callback fills the cell before the routine ends, so the read after the wait sees the
        // answer.
        co_await GetQuestData([clear](bool value) { clear.Set(value); });
        _enable = *clear;
        break;
    }
    // Other condition types leave _enable as it was, which is false on a new look.
    default:
        break;
    }
}

Routine MapBgData::GetQuestData(Action<bool> onChecked) {
    const std::optional<int> questId = TryParse<int>(_master->ConditionValue);
    if (!questId) {
        Log::Warning("The map look {} names no quest: \"{}\"", _master->Id, _master->ConditionValue);
        onChecked(false);
        co_return;
    }
    const Row<RefQuestMaster> quest =
        FirstRow(MasterManager::Current().QuestMasterItems->Questes, &RefQuestMaster::QuestId, *questId);
    if (!quest) {
        onChecked(false);
        co_return;
    }
    const Ref<MapDataManager> manager = MapDataManager::Instance();
    // Loads only when there are no maps, since a load replaces all the models.
    if (!manager->Maps()) {
        co_await manager->LoadMapsAndWait();
    }
    const std::shared_ptr<MapData> map = manager->FindMap(quest->GroupId);
    if (!map) {
        onChecked(false);
        co_return;
    }
    co_await map->LoadStagesAndWait();
    const std::shared_ptr<StageData> stage = map->FindStage(quest->StageId);
    if (!stage) {
        onChecked(false);
        co_return;
    }
    co_await stage->LoadQuestsAndWait();
    const std::shared_ptr<QuestData> found = stage->FindQuest(*questId);
    onChecked(found && found->IsClear());
}

} // namespace Tamsel::Map
