/*
 * Turns the flat map, stage and quest tables into a tree that is searched by GroupId, StageId and
 * QuestId. OnLoaded builds the tree from the public rows, and the lookups read only the tree, so a
 * change to those rows shows in them only after OnLoaded runs again. A lookup that misses at one
 * level gives null instead of going deeper.
 */
#include "masterdata/quest/QuestMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/BattleOutcomeEnums.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/quest/WaveRows.h"
#include "masterdata/table/MasterNameAttribute.h"

namespace Tamsel {

void QuestMasterItem::Refine(Engine::Describer<QuestMasterItem>& type) {
    // ContinuityMaster is the one table of the record without an entry here.
    NameTables(type, {{"Maps", "WorldMapMaster"},
                      {"Stages", "StageMaster"},
                      {"Questes", "QuestMaster"},
                      {"Waves", "WaveMaster"},
                      {"WaveDetails", "WaveDetailMaster"},
                      {"SoundWaves", "SoundWaveMaster"},
                      {"BG", "QuestBGMaster"},
                      {"PanelSkin", "QuestPanelSkinMaster"},
                      {"OpenItems", "OpenItemMaster"},
                      {"Conditions", "ConditionMaster"},
                      {"TimeConditions", "TimeConditionMaster"},
                      {"MapBGs", "MapBGMaster"},
                      {"ClearRewards", "ClearRwardMaster"},
                      {"Events", "BattleEventMaster"},
                      {"VictoryConds", "VictoryCondMaster"},
                      {"EventIncreaseMaster", "WorldItemIncreaseRateMaster"}});
}

void QuestMasterItem::OnLoaded() {
    // Emptied first so that a second load keeps nothing of the first. Maps must be filed before
    // stages, and stages before quests, since each later loop looks into what the earlier ones
    // made.
    _maps.clear();
    for (const auto& map : Maps) {
        _maps[map->GroupId] = {map, {}};
    }
    for (const auto& stage : Stages) {
        // The check keeps `[]` from creating a map, so a stage row without a map row is dropped.
        if (_maps.contains(stage->GroupId)) {
            _maps[stage->GroupId].Stages[stage->StageId] = std::make_shared<StageData>(StageData{stage, {}});
        }
    }
    for (const auto& quest : Questes) {
        // Here `[]` is meant to create what is missing: a quest without a map or stage row still
        // gets both, with a null Map or Stage. The reference is to the slot in the tree, so
        // assigning to it files the new stage.
        std::shared_ptr<StageData>& stage = _maps[quest->GroupId].Stages[quest->StageId];
        if (!stage) {
            stage = std::make_shared<StageData>();
        }
        stage->Quests[quest->QuestId] = quest;
    }
}

Row<WorldMapMaster> QuestMasterItem::Find(int groupId) const {
    const auto map = GetMapData(groupId);
    return map ? map->Map : nullptr;
}

Row<StageMaster> QuestMasterItem::Find(int groupId, int stageId) const {
    const auto stage = GetStageData(groupId, stageId);
    return stage ? stage->Stage : nullptr;
}

Row<RefQuestMaster> QuestMasterItem::Find(int groupId, int stageId, int questId) const {
    const auto stage = GetStageData(groupId, stageId);
    return stage ? stage->GetQuest(questId) : nullptr;
}

std::shared_ptr<const QuestMasterItem::StageData> QuestMasterItem::GetStageData(int mapId, int stageId) const {
    const auto map = GetMapData(mapId);
    return map ? map->GetStageData(stageId) : nullptr;
}

Row<RefQuestMaster> QuestMasterItem::GetFirstHitQuest(int groupId, int stageId, int questId) const {
    if (const auto stage = GetStageData(groupId, stageId)) {
        const auto quest = stage->GetQuest(questId);
        // Once the stage is found the search ends here: a stage without quests gives null, not a
        // quest from elsewhere on the map.
        return quest ? quest : stage->First();
    }
    const auto map = GetMapData(groupId);
    const auto firstStage = map ? map->First() : nullptr;
    return firstStage ? firstStage->First() : nullptr;
}

DESCRIBE_RECORD(QuestMasterItem);

} // namespace Tamsel
