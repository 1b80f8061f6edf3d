#pragma once

#include "devserver/quests/QuestProgress.h"
#include "devserver/quests/QuestRun.h"

namespace Tamsel::Server {

/// Draws the chests that the quest's enemies will leave.
std::vector<Dropper> RollDrops(Call& call, const RefQuestMaster& quest);

/// Records a clear, pays for it and describes all that changed. `run` is empty for a story.
QuestEndResponse SettleClear(Call& call, const RefQuestMaster& quest, const QuestRun& run,
                             const BattleRecordDto& record);

/// Clears each of the quests that the player has not cleared yet, paying what a first clear pays without a battle: its
/// clear rewards, but no drops, side goals or experience. The rewards of one kind come as one entry.
TutorialSkipResponse SettleSkip(Call& call, const Rows<RefQuestMaster>& quests);

} // namespace Tamsel::Server
