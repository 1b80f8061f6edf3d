#pragma once

#include "devserver/quests/QuestProgress.h"
#include "devserver/quests/QuestRun.h"

namespace Tamsel::Server {

/// Draws the chests that the quest's enemies will leave.
std::vector<Dropper> RollDrops(Call& call, const RefQuestMaster& quest);

/// Records a clear, pays for it and describes all that changed. `run` is empty for a story.
QuestEndResponse SettleClear(Call& call, const RefQuestMaster& quest, const QuestRun& run,
                             const BattleRecordDto& record);

} // namespace Tamsel::Server
