/*
 * Enters a quest battle against a scripted start answer, then works the puzzle board's side of it
 * and reads the results back from the units' scores. The fixture's tests call StartBattle first,
 * because the manager, the board and the flow are reached through singletons that the battle
 * brings into being. From there a test calls the board, the facade or the score directly, or lets
 * the flow step on by itself, and compares HP, buffs, the rotation or loaded settings. The voice
 * test at the end is a plain table over one function and needs no battle.
 */
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/entry/BattleJumper.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/facade/HurtVoice.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/score/UnitScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/presentation/hud/UIClossPopNumberImageCtrl.h"
#include "battle/puzzle/board/PuzzleBattle.h"
#include "engine/core/LogListener.h"
#include "engine/scene/Scenes.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/operations/Answers.h"

namespace Tamsel::Battle {
namespace {

// The numbers are used further down: 900 HP a member gives the expected 900 - 30 after a shared
// hit, and the array position of a member matches its InPartyIndex, so slots can be counted from 0
// to 3.
constexpr char FourAnswer[] = R"({"QuestStartId": "run-9", "Party": [
    {"CharacterId": 10001, "InPartyIndex": 0, "TurnNum": 3, "MHp": 900},
    {"CharacterId": 10002, "InPartyIndex": 1, "TurnNum": 3, "MHp": 900},
    {"CharacterId": 10003, "InPartyIndex": 2, "TurnNum": 3, "MHp": 900},
    {"CharacterId": 10004, "InPartyIndex": 3, "TurnNum": 3, "MHp": 900}]})";

// A panel's buff of that kind, for that many turns (-1 while the panel lasts), with its owner's id.
Puzzle::PuzzleBuff PanelBuff(BuffKind kind, int turn, int efficacy, int owner) {
    Puzzle::PuzzleBuff buff;
    buff.Kind = kind;
    buff.Turn = turn;
    buff.Efficacy = efficacy;
    // The owner is the key by which RemoveLockBuff later finds the buff, so a test passes the same
    // id to both calls.
    buff.OwnerUnitId = owner;
    return buff;
}

class BattlePuzzleTest : public Testing::PlayerTest {
protected:
    // Returns with the board open for input. The answer has to be in place before Jump, which
    // leads to the request for it. The wait checks Instance() before UILock, since the flow does
    // not exist during the first frames.
    void StartBattle() {
        network->answers["api/quest/start"] = FourAnswer;
        const Ref<BattleJumper> jumper = Node::Create("Screen")->AddComponent<BattleJumper>();
        jumper->Jump(QuestMasterItemEx::Find(10, 1001, 100101), nullptr, [](bool) {});
        StepUntil([] {
            return BattleSceneFlow::Instance() && BattleSceneFlow::Instance()->UILock == BattleSceneFlow::EUILock::None;
        });
    }
};

// What an orb's damage attachment does to the unit it reaches.
TEST_F(BattlePuzzleTest, APanelHurtsAMemberDirectlyAndAnEnemyWithTrueDamageWithoutAnElement) {
    StartBattle();
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    const auto member = [&](int slot) { return score->GetScore((*manager->Party())[slot]); };
    const Ref<Puzzle::PuzzleBattle> battle = Puzzle::PuzzleBattle::Instance();
    ASSERT_TRUE(battle);

    // Slot 0 is put down before the hit that names it. Its 90 points are then split among the
    // three still standing, 90 / 3 = 30, so each of those ends at 870.
    member(0)->HP->set(0);
    battle->DamageUnit({true, 0}, 90, Element::None);
    for (int slot = 1; slot < 4; ++slot) {
        EXPECT_EQ(member(slot)->HP->Value(), 900 - 30) << "a fallen member's share goes to those standing";
    }

    const auto enemy = score->GetScore((*manager->Enemys())[0]);
    // The enemy's HP comes from the quest's content and not from the answer above, so the fall is
    // measured from a value read just before the hit.
    const int before = enemy->HP->Value();
    // The first part of the unit key picks the side: true is the party and false the enemies; the
    // second is the place within that side.
    battle->DamageUnit({false, 0}, 100, Element::None);
    EXPECT_EQ(enemy->HP->Value(), before - 100) << "true damage passes the enemy's guard";
}

TEST_F(BattlePuzzleTest, APanelsBuffLandsOnItsUnitAndLeavesWithThePanel) {
    StartBattle();
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    const Ref<Puzzle::PuzzleBattle> battle = Puzzle::PuzzleBattle::Instance();
    const auto member = score->GetScore((*manager->Party())[1]);
    const auto enemy = score->GetScore((*manager->Enemys())[0]);
    // Both buffs get this one owner, so the removal below has to tell them apart by their turns
    // and not by their owner: the one with -1 goes, the one with 2 turns stays.
    constexpr int Panel = 4321;

    battle->AddBuff({true, 1}, PanelBuff(BuffKind::AtkUp, -1, 200, Panel));
    battle->AddBuff({false, 0}, PanelBuff(BuffKind::DefDown, 2, 300, Panel));
    ASSERT_TRUE(member->Buff->IsExist(BuffKind::AtkUp)) << "the member named by the panel holds its buff";
    EXPECT_FALSE(score->GetScore((*manager->Party())[0])->Buff->IsExist(BuffKind::AtkUp)) << "and nobody else";
    ASSERT_TRUE(enemy->Buff->IsExist(BuffKind::DefDown));

    battle->RemoveLockBuff(Panel);
    EXPECT_FALSE(member->Buff->IsExist(BuffKind::AtkUp)) << "a locked buff goes with the panel that owns it";
    EXPECT_TRUE(enemy->Buff->IsExist(BuffKind::DefDown)) << "one with turns of its own stays";
}

TEST_F(BattlePuzzleTest, AMemberWhoCannotActIsPassedOverInTheRotation) {
    StartBattle();
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    // The rotation gives indexes into the party: position 1 is the member after the current one
    // and position 2 the one after that. All three are fetched now, because the positions are
    // counted from whoever is on turn.
    const auto first = manager->RotationMember();
    const auto stopped = (*manager->Party())[score->GetRotationId(1)];
    const auto third = (*manager->Party())[score->GetRotationId(2)];
    BuffInfo paralysis;
    paralysis.Kind = BuffKind::Paralysis;
    // The paralysis is set on the member before its turn comes, with two turns so that it still
    // holds when the rotation arrives there.
    paralysis.SetTurn(2);
    paralysis.SetEfficacy(1);
    score->MembersScore().AddBuff(paralysis, stopped);
    ASSERT_TRUE(score->GetScore(stopped)->Buff->IsExist(BuffKind::Paralysis));

    // Auto play makes the taps, so the rotation moves on without input from the test.
    BattleSceneFlow::Instance()->OnAutoPlayBtnClick();
    bool stoppedTookInput = false;
    StepUntil([&] {
        const bool open = BattleSceneFlow::Instance()->UILock == BattleSceneFlow::EUILock::None;
        // Sampled at each check of the wait and gathered with |=, so a single moment of open input
        // on the stopped member is remembered even though the wait ends later, on the third
        // member.
        stoppedTookInput |= open && manager->RotationMember() == stopped;
        return open && manager->RotationMember() == third;
    });
    // Guards the setup: were the stopped member the one already on turn, the wait would have begun
    // with the board open to it.
    EXPECT_NE(first, stopped);
    EXPECT_FALSE(stoppedTookInput) << "the paralysed member's turn passes without opening the board to taps";
}

TEST_F(BattlePuzzleTest, PoisonHurtsAMemberAndAnEnemyInTheBattle) {
    StartBattle();
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    const auto member = (*manager->Party())[0];
    const auto enemy = (*manager->Enemys())[0];
    // As the sample rows have it: an enemy's poison on the party is negative, the party's on an enemy positive.
    BuffInfo poison;
    poison.Kind = BuffKind::Poison;
    poison.SetTurn(2);
    poison.SetEfficacy(-100);
    score->MembersScore().AddBuff(poison, member);
    poison.SetEfficacy(100);
    score->EnemysScore().AddBuff(poison, enemy);
    // Read after the buffs are added and before they are applied, so the comparison below sees
    // what the turn start does and nothing earlier.
    const int memberBefore = score->GetScore(member)->HP->Value();
    const int enemyBefore = score->GetScore(enemy)->HP->Value();

    const auto buffs = BattleSetting::Instance()->Buff();
    ASSERT_TRUE(buffs);
    // Applying buffs is a routine that can spread over frames; it has to be run to its end before
    // the HP is compared.
    RunToEnd(buffs->ApplyParty(BuffTiming::TurnStart));
    RunToEnd(buffs->ApplyEnemy(BuffTiming::TurnStart));
    // The signs of the efficacy differ, -100 here and 100 on the enemy, yet both sides must lose
    // HP. Just the direction is checked, not the amount.
    EXPECT_LT(score->GetScore(member)->HP->Value(), memberBefore);
    EXPECT_LT(score->GetScore(enemy)->HP->Value(), enemyBefore) << "the enemy's HP falls as its display shows the hit";
}

TEST_F(BattlePuzzleTest, UnitsStandAtTheirAnchorsAndAChainsManaCountsOverTheBoard) {
    StartBattle();
    const Ref<BattleManager> manager = BattleManager::Instance();
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    const Ref<Puzzle::PuzzleBattle> battle = Puzzle::PuzzleBattle::Instance();
    const Ref<Node> stage = facade->GetAnchor((*manager->Enemys())[0]);
    ASSERT_TRUE(stage);
    EXPECT_EQ(battle->UnitPosition({false, 0}), stage->Position()) << "an enemy at its place in the formation";
    EXPECT_NE(battle->UnitPosition({true, 0}), battle->UnitPosition({true, 1})) << "each member at its own card";

    // The counter starts out hidden, as the check below confirms, so the search has to include
    // inactive nodes.
    const Ref<Presentation::UIClossPopNumberImageCtrl> counter =
        Scenes::FindComponent<Presentation::UIClossPopNumberImageCtrl>(Inactive::Include);
    ASSERT_TRUE(counter);
    EXPECT_FALSE(counter->Owner().ActiveSelf());
    facade->ManaCoutup(12, 0);
    EXPECT_TRUE(counter->Owner().ActiveSelf());
    // Listen only once the counter is shown: its praise, made when first shown, takes the final count for itself.
    int total = 0;
    // The handler already set is kept and called from the new one, so listening in does not take
    // the count away from the praise.
    const auto directions = counter->OnFinal;
    counter->OnFinal = [&](int n) {
        total = n;
        if (directions) {
            directions(n);
        }
    };
    // Long enough for the count of 12 to finish and for the last pop to hide the counter again.
    StepSeconds(2.5f);
    EXPECT_EQ(total, 12) << "a board at rest ends the chain's count with its total";
    EXPECT_FALSE(counter->Owner().ActiveSelf()) << "and the last pop hides it";
}

TEST_F(BattlePuzzleTest, ShippedSettingsAreReadFromTheResourcesWithoutAskingTheBundles) {
    std::vector<std::string> notInBundles;
    // Set up before the battle starts, so that lookups made while entering it are caught as well
    // as those of the two loads below.
    const Log::Listener listener([&notInBundles](const Log::Entry& entry) {
        if (entry.text.find("reason:NotContained") != std::string::npos) {
            notInBundles.push_back(entry.text);
        }
    });
    StartBattle();
    const Ref<Puzzle::PuzzleBattle> battle = Puzzle::PuzzleBattle::Instance();
    std::shared_ptr<Asset> orb;
    battle->LoadSetting("Panels/Unique/PanelOrb1.asset", [&orb](std::shared_ptr<Asset> got) { orb = std::move(got); });
    // Starts as the orb that has just been loaded, so a null at the end shows that the second
    // callback really ran and delivered null.
    std::shared_ptr<Asset> missing = orb;
    battle->LoadSetting("Panels/Unique/PanelNone.asset",
                        [&missing](std::shared_ptr<Asset> got) { missing = std::move(got); });
    StepSeconds(0.5f);
    EXPECT_TRUE(orb) << "a shipped setting comes at once";
    EXPECT_FALSE(missing) << "one that is neither shipped nor downloaded gives null";
    // ElementsAre with one matcher asks for exactly one entry: the missing panel may be reported
    // once, and nothing else at all.
    EXPECT_THAT(notInBundles, testing::ElementsAre(testing::HasSubstr("Panels/Unique/PanelNone.asset")))
        << "the shipped skin and orb do not send the bundles looking";
}

TEST(HurtVoice, AMemberCriesByTheShareOfHpAHitLeavesIt) {
    using VoiceAssets::VOICE;
    // The cases sit on both sides of the borders. Half the HP still gives V022 and 0.49 gives
    // V023; 180 of 900 is 0.2 and still gives V023, while 0.19 gives V024. A fallen member gets
    // V025.
    const struct {
        bool fallen;
        float ratio;
        VOICE voice;
    } cases[] = {
        {false, 1.0f, VOICE::V022},  {false, 0.5f, VOICE::V022},
        {false, 0.49f, VOICE::V023}, {false, 180.0f / 900.0f, VOICE::V023},
        {false, 0.19f, VOICE::V024}, {true, 0.0f, VOICE::V025},
    };
    for (const auto& [fallen, ratio, voice] : cases) {
        EXPECT_EQ(HurtVoice(fallen, ratio), voice) << "at " << ratio << (fallen ? ", fallen" : "");
    }
}

} // namespace
} // namespace Tamsel::Battle
