/*
 * Brings up a battle through the quest start path: Jump scripts the network answers and hands the
 * quest to a jumper, and Enter adds the wait for open input.
 */
#include "battle/core/QuestBattleTest.h"

#include "battle/core/entry/BattleJumper.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "support/ScriptedNetwork.h"

namespace Tamsel::Battle::Testing {

void QuestBattleTest::Jump(int stage, int quest) {
    network->answers["api/quest/start"] = FourMembers;
    network->answers["api/quest/end"] = "{}";
    const Ref<BattleJumper> jumper = Node::Create("Screen")->AddComponent<BattleJumper>();
    jumper->Jump(QuestMasterItemEx::Find(10, stage, quest), nullptr, [](bool) {});
}

Ref<BattleSceneFlow> QuestBattleTest::Enter(int stage, int quest) {
    Jump(stage, quest);
    StepUntil([] {
        // The instance is tested first, as it is null until the battle's scene has opened.
        return BattleSceneFlow::Instance() && BattleSceneFlow::Instance()->UILock == BattleSceneFlow::EUILock::None;
    });
    return BattleSceneFlow::Instance();
}

} // namespace Tamsel::Battle::Testing
