/*
 * Answers questions about a quest from the tables in use, which are fetched anew on each call.
 * There are two routes: Find goes through the tree that QuestMasterItem builds on loading, while
 * the getters that take a quest scan a table for its first matching row. The Make functions in the
 * header end in Find as well.
 */
#include "masterdata/quest/QuestMasterItemEx.h"

#include "masterdata/MasterManager.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/quest/WaveRows.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {
namespace {

/// The first row of a quest table in use that matches; null without a quest or without tables.
template <class T> Row<T> FirstFor(const Row<RefQuestMaster>& quest, Rows<T> QuestMasterItem::* table, auto matches) {
    const auto group = MasterManager::Current().QuestMasterItems;
    // The matchers run only when there is a quest, which is why the lambdas passed in here may
    // dereference it unchecked.
    return quest && group ? FirstRow((*group).*table, matches) : nullptr;
}

auto FindInUse(auto... ids) {
    const auto group = MasterManager::Current().QuestMasterItems;
    // The number of ids picks the overload of Find, and with it the type of row returned.
    return group ? group->Find(ids...) : nullptr;
}

} // namespace

namespace QuestMasterItemEx {

Row<WorldMapMaster> Find(int groupId) {
    return FindInUse(groupId);
}

Row<StageMaster> Find(int groupId, int stageId) {
    return FindInUse(groupId, stageId);
}

Row<RefQuestMaster> Find(int groupId, int stageId, int questId) {
    return FindInUse(groupId, stageId, questId);
}

Row<WorldMapMaster> GetMap(const Row<RefQuestMaster>& quest) {
    // Should two rows share a GroupId, this gives the first, whereas Find gives the last, because
    // loading overwrites the earlier one.
    return FirstFor(quest, &QuestMasterItem::Maps, [&](const auto& map) { return map.GroupId == quest->GroupId; });
}

Row<StageMaster> GetStage(const Row<RefQuestMaster>& quest) {
    return FirstFor(quest, &QuestMasterItem::Stages, [&](const auto& stage) {
        return stage.GroupId == quest->GroupId && stage.StageId == quest->StageId;
    });
}

Row<ContinuityMaster> GetContinuItem(const Row<RefQuestMaster>& quest) {
    return FirstFor(quest, &QuestMasterItem::ContinuityMaster, [&](const auto& price) {
        // The lower bound keeps a quest without a price from matching a row whose id is also below
        // 1.
        return quest->ContinuityId >= 1 && price.ContinuityId == quest->ContinuityId;
    });
}

Row<QuestBGMaster> GetBGMaster(const Row<RefQuestMaster>& quest) {
    return FirstFor(quest, &QuestMasterItem::BG, [&](const auto& scenery) { return scenery.BGId == quest->BG; });
}

Row<WaveDetailMaster> GetWaveDetail(const Row<RefQuestMaster>& quest, int wave) {
    return FirstFor(quest, &QuestMasterItem::WaveDetails,
                    [&](const auto& detail) { return detail.WaveId == quest->WaveId && detail.WaveCount == wave; });
}

std::string GetBGName(const Row<RefQuestMaster>& quest) {
    const auto scenery = GetBGMaster(quest);
    return scenery ? scenery->Name : "";
}

std::string GetPanelSkinName(const Row<RefQuestMaster>& quest) {
    const auto skin = FirstFor(quest, &QuestMasterItem::PanelSkin, [&](const auto& row) {
        // Both a PanelSkin of 0 and an id without a row end in DefaultSkinName.
        return quest->PanelSkin != 0 && row.PanelSkinId == quest->PanelSkin;
    });
    return skin ? skin->Path : DefaultSkinName;
}

bool IsBossQuest(const Row<RefQuestMaster>& quest) {
    const auto bossWave = FirstFor(quest, &QuestMasterItem::WaveDetails, [&](const auto& detail) {
        return detail.WaveId == quest->WaveId && detail.Boss != 0;
    });
    // One boss wave anywhere in the battle is enough. A row found also proves that `quest` is not
    // null, so it must be tested before the type is read.
    return bossWave && quest->Type == QuestType::Quest;
}

int Cmp(const RefQuestMaster& a, const RefQuestMaster& b) {
    // The group decides first, then the stage, then the quest, each in descending order. Within
    // one group, stage 2 against stage 5 gives 5 - 2 = 3, so stage 5 comes first. The ids must be
    // such that their difference fits an int.
    if (a.GroupId != b.GroupId) {
        return b.GroupId - a.GroupId;
    }
    return a.StageId != b.StageId ? b.StageId - a.StageId : b.QuestId - a.QuestId;
}

MapType RoundMapType(const WorldMapMaster& map) {
    switch (map.MapType) {
    case MapType::Character:
    case MapType::TowerEvent:
        return map.MapType;
    case MapType::Growth:
    case MapType::Event:
    case MapType::Raid:
    case MapType::Multi:
        return MapType::Event;
    // Tutorial maps land here, as does any kind not listed above, so a new MapType counts as
    // Normal until it gets a case.
    default:
        return MapType::Normal;
    }
}

} // namespace QuestMasterItemEx

bool QuestMasterEx::IsTutorial(const Row<RefQuestMaster>& quest) {
    const auto map = QuestMasterItemEx::GetMap(quest);
    // The map's type decides this, not the quest's, so a quest whose map has no row is no
    // tutorial.
    return map && map->MapType == MapType::Tutorial;
}

bool QuestMasterEx::IsStory(const Row<RefQuestMaster>& quest) {
    return quest && quest->Type == QuestType::Story;
}

LineScenarioParamArguments QuestMasterEx::ToLineScenarioParamArguments(const Row<RefQuestMaster>& quest) {
    LineScenarioParamArguments arguments;
    if (quest) {
        arguments.StoryId = quest->StoryId;
        arguments.GroupId = quest->GroupId;
        arguments.StageId = quest->StageId;
        arguments.QuestId = quest->QuestId;
    }
    return arguments;
}

Row<RefQuestMaster> QuestDtoEx::MakeQuest(const QuestDto& quest) {
    // Defined here because the template reads the answer's fields, while the header only declares
    // QuestDto.
    return QuestMasterItemEx::MakeQuest(quest);
}

Row<StageMaster> QuestDtoEx::MakeStage(const StageDto& stage) {
    return QuestMasterItemEx::MakeStage(stage);
}

} // namespace Tamsel
