/*
 * Fills four quest panels with hand-written quests when the component starts, so that their
 * different states can be seen side by side. The records go through the ordinary SetQuest, which
 * builds the windows just as it does for real quests.
 */
#include "outgame/map/classic/QuestPanelGallery.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "outgame/map/classic/QuestSelectNode.h"

namespace Tamsel::Map {
namespace {

std::shared_ptr<QuestData> Sample(QuestDto record) {
    return std::make_shared<QuestData>(std::move(record));
}

} // namespace

DESCRIBE(QuestPanelGallery) {
    FIELDS(_story, _battle, _goals, _shut);
}

void QuestPanelGallery::WhenStarted() {
    _story->SetQuest(Sample({.GroupId = 10,
                             .StageId = 1001,
                             .QuestId = 100101,
                             .QuestType = QuestType::Story,
                             .Name = "The Windmill's Tale",
                             .Status = ProgressStatus::Cleared}));

    auto missions = std::make_shared<QuestMissionDto>();
    // The place in this list, counted from 0, picks the line in the window. Any status but None
    // lights its ball, so the first and third lines are lit and the second stays dark.
    missions->QuestMissionResults = {{1, MissionStatus::Clear, "Win without continuing"},
                                     {2, MissionStatus::None, "Link 7 panels at once"},
                                     {3, MissionStatus::Clear, "Win with 60% HP or more"}};
    // Sample takes its record by value, so the two panels get a QuestData each from this one
    // record.
    const QuestDto battle{.GroupId = 10,
                          .StageId = 1002,
                          .QuestId = 100201,
                          .QuestType = QuestType::Quest,
                          .Name = "Through the Hedge",
                          .Status = ProgressStatus::Progress,
                          .QuestMissionDto = missions};
    _battle->SetQuest(Sample(battle));
    _goals->SetQuest(Sample(battle));
    // Has to follow SetQuest, which builds the window anew; without a battle window this call does
    // nothing.
    _goals->ChangeQuestDetail(DispQuestDetail::MissionInfo);

    // The message appears when no opening item is found for the quest.
    _shut->SetQuest(Sample({.GroupId = 10,
                            .StageId = 1003,
                            .QuestId = 100301,
                            .QuestType = QuestType::Quest,
                            .Name = "Up the Winding Stair",
                            .IsLock = true,
                            .Message = "Clear The Old Orchard first"}));
}

} // namespace Tamsel::Map
