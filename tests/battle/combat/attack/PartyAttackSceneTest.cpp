/*
 * Plays a battle from the quest start answer through to the damage, with a scripted reply in place
 * of the server. Each test jumps into the same quest, waits for the input lock to open, and then
 * reaches the live managers through their instances or the scene. The first sends a turn through
 * the battle flow, while the second calls the attack manager directly. Both compare enemy HP
 * before and after.
 */
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/core/entry/BattleJumper.h"
#include "battle/core/events/BattleEvents.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/effects/TamselEffectCtrl.h"
#include "engine/scene/Scenes.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"

namespace Tamsel::Battle::Combat {
namespace {

using PartyAttackScene = ::Testing::PlayerTest;

// The member's blow is made to end without ever saying "Hit": the party attack still lands it, once, and the battle
// goes on to the next round.
TEST_F(PartyAttackScene, ABlowWhoseEffectEndsWithoutItsHitStillLandsOnce) {
    network->answers["api/quest/start"] = R"({"QuestStartId": "run-3", "Party": [
        {"CharacterId": 10001, "InPartyIndex": 0, "TurnNum": 3, "MHp": 900, "Atk": 300}]})";
    const Row<RefQuestMaster> quest = QuestMasterItemEx::Find(10, 1001, 100101);
    Node::Create("Screen")->AddComponent<BattleJumper>()->Jump(quest, nullptr, [](bool) {});
    // The flow has no instance until the battle scene is up, so the pointer is tested before its
    // lock is read.
    const auto inputOpen = [] {
        return BattleSceneFlow::Instance() && BattleSceneFlow::Instance()->UILock == BattleSceneFlow::EUILock::None;
    };
    StepUntil(inputOpen);
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    const std::shared_ptr<Party::PartyMember> rowan = manager->RotationMember();
    ASSERT_TRUE(rowan);
    const Ref<Node> blow = rowan->AtkPrefab();
    ASSERT_TRUE(blow);
    const Ref<Presentation::PlayerAttackEffectCtrl> effect = blow->GetComponent<Presentation::PlayerAttackEffectCtrl>();
    ASSERT_TRUE(effect);
    // With the events gone, the effect's playback has no "Hit" left to raise. This must happen
    // before the turn is requested, because the blow is played from this prefab.
    effect->Events.clear();

    const std::shared_ptr<EnemyMonster> slime = manager->Enemys()->GetMonsters().front();
    const int full = score->GetScore(slime)->HP->Value();
    ASSERT_FALSE(BattleSceneFacade::Instance()->StashEnergy(Element::Blue, 3, rowan, false));
    BattleSceneFlow::Instance()->RequestEvent(std::make_shared<Events::TurnSkipEvent>(), false);
    // One step lets the flow take up the request first. The lock may still read None from the
    // finished wait, and then the second wait would return at once.
    Step();
    StepUntil(inputOpen);

    const Ref<PlayerAttackManager> attack = Scenes::FindComponent<PlayerAttackManager>();
    ASSERT_EQ(attack->Simulated().size(), 1u);
    const int dealt = attack->Simulated()[0]._info->Damage;
    EXPECT_GT(dealt, 0);
    // HP is lower by exactly one hit; a second landing would take the damage off twice.
    EXPECT_EQ(score->GetScore(slime)->HP->Value(), full - dealt);
}

// The fever's strike falls on every enemy of the wave.
TEST_F(PartyAttackScene, TheFeverStrikeHitsEveryEnemyOfTheWave) {
    network->answers["api/quest/start"] = R"({"QuestStartId": "run-4", "Party": [
        {"CharacterId": 10001, "InPartyIndex": 0, "TurnNum": 3, "MHp": 900, "Atk": 30}]})";
    const Row<RefQuestMaster> quest = QuestMasterItemEx::Find(10, 1001, 100101);
    Node::Create("Screen")->AddComponent<BattleJumper>()->Jump(quest, nullptr, [](bool) {});
    StepUntil([] {
        return BattleSceneFlow::Instance() && BattleSceneFlow::Instance()->UILock == BattleSceneFlow::EUILock::None;
    });
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    const std::shared_ptr<Party::PartyMember> rowan = manager->RotationMember();
    const Ref<PlayerAttackManager> attack = Scenes::FindComponent<PlayerAttackManager>();
    score->GetScore(rowan)->Round.NextTap();
    attack->Add(rowan, 2);
    // The simulation has to run before ApplyFeverAttack, which plays out what was calculated here;
    // true selects the fever strike.
    const int strike = attack->PreCalclateAttack(true);
    ASSERT_GT(strike, 0);

    // The list is copied, so the indices into before keep matching even if an enemy leaves the
    // manager's own list during the strike.
    const std::vector<std::shared_ptr<EnemyMonster>> wave = manager->Enemys()->GetMonsters();
    ASSERT_FALSE(wave.empty());
    std::vector<int> before;
    for (const auto& enemy : wave) {
        before.push_back(score->GetScore(enemy)->HP->Value());
    }
    RunToEnd(attack->ApplyFeverAttack(0.5f));
    StepSeconds(3);
    for (size_t index = 0; index < wave.size(); ++index) {
        EXPECT_LT(score->GetScore(wave[index])->HP->Value(), before[index]) << "enemy " << index;
    }
}

} // namespace
} // namespace Tamsel::Battle::Combat
