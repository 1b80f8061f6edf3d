// The flow's steps in a battle of the sample content, entered as a player enters it.

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/core/QuestBattleTest.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffInfo.h"
#include "battle/core/controls/MapperEx.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/hud/UIEnemysInfoCtrl.h"
#include "battle/presentation/windows/BattleUIPopConfirmWnd.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace Tamsel::Battle {
namespace {

using Lock = BattleSceneFlow::EUILock;
using SubFlow = BattleSceneFlow::SubFlow;

// Base for tests that enter a real quest with Enter() and then push the flow along with events,
// button calls or a main step of their own. The helpers look up the singletons at each call, so
// they can be used once Enter has returned.
class TurnFlowTest : public Testing::QuestBattleTest {
protected:
    static void Fell(const std::shared_ptr<Combat::EnemyMonster>& enemy) {
        auto attack = std::make_shared<Combat::BattleAttackInfo>();
        // The damage is meant to exceed any HP in the sample content, and as true damage it is not
        // lessened by a guard. The hit empties the HP; a death is dealt with later by the flow.
        attack->Damage = 1000000;
        attack->SetTrueDamage(true);
        BattleSceneFacade::Instance()->DamagedSingleEnemy(attack, enemy);
    }

    /// Fells every enemy of the wave; the flow sees to the deaths once the turn goes on, which a skip makes it do.
    static void FellWave(const Ref<BattleSceneFlow>& flow) {
        for (const auto& enemy : BattleManager::Instance()->Enemys()->GetMonsters()) {
            Fell(enemy);
        }
        flow->RequestEvent(std::make_shared<Events::TurnSkipEvent>(), false);
    }

    static std::shared_ptr<BattleScore> Score() { return BattleManager::Instance()->Score(); }
    static Ref<Presentation::BattleUI> Hud() { return Scenes::FindComponent<Presentation::BattleUI>(); }
};

/// A main step that gives way to the sub flows once and then marks that it went on.
Routine GiveWay(Ref<BattleSceneFlow> flow, Cell<bool> done) {
    co_await flow->BeginSubFlow(SubFlow::None);
    *done = true;
    // Waits for good, so the routine stays the main step and the battle does not go on until
    // another step replaces it.
    co_await While([] { return true; });
}

TEST_F(TurnFlowTest, AnEnemyUpdateWaitsWhileTheEnemyBarsAreHeldAndThePartysDoesNot) {
    const Ref<BattleSceneFlow> flow = Enter();
    Hud()->EnemyUI()->SetHPLock(true);
    // Both requests are raised together, so one pass through the sub flows shows which side is
    // served and which is held back.
    flow->RequestEnemyHPUpdate = true;
    flow->RequestPartyHPUpdate = true;
    // The cell is shared with the routine; the const applies to the handle and the value can still
    // be written.
    const Cell<bool> done;
    flow->NextMainFlow(GiveWay(flow, done));
    StepUntil([&] { return *done; });
    EXPECT_FALSE(flow->RequestPartyHPUpdate) << "the party's update was served";
    EXPECT_TRUE(flow->RequestEnemyHPUpdate) << "the enemies' waits for its bars";
    EXPECT_TRUE(Hud()->EnemyUI()->HPLock());

    Hud()->EnemyUI()->SetHPLock(false);
    *done = false;
    // A fresh step is needed because the first one is parked after its single pass. The flag is
    // cleared before it, or the wait below would end at once.
    flow->NextMainFlow(GiveWay(flow, done));
    StepUntil([&] { return *done; });
    EXPECT_FALSE(flow->RequestEnemyHPUpdate) << "served once the bars are free";
}

TEST_F(TurnFlowTest, LaterWavesFillTheBoardInTheNormalMode) {
    const Ref<BattleSceneFlow> flow = Enter();
    std::vector<PuzzleMode> modes;
    // Added after Enter has returned, so the Begin of the first wave is not heard and must not be
    // expected in the list.
    BattleManager::Instance()->Mode().OnModeChange.Add([&](PuzzleMode mode) { modes.push_back(mode); });
    FellWave(flow);
    // Waves count from 0, so 1 is the second. Waiting for the lock as well makes sure that its
    // board has been filled and opened.
    StepUntil([&] { return Score()->Wave.Value() == 1 && flow->UILock == Lock::None; });
    // Without this check the count of zero below would also hold if no mode had been announced at
    // all.
    EXPECT_FALSE(modes.empty());
    EXPECT_EQ(std::ranges::count(modes, PuzzleMode::Begin), 0) << "only the first wave's board begins";
}

TEST_F(TurnFlowTest, AQuestionWindowHoldsAutoPlayAndTheIdleCountDowns) {
    const Ref<BattleSceneFlow> flow = Enter();
    const auto window = Scenes::FindComponent<Presentation::BattleUIPopConfirmWnd>(Inactive::Include);
    ASSERT_TRUE(window);
    // Auto play is switched on first and the skip button then opens the question, so there is
    // something running for the window to hold.
    flow->OnAutoPlayBtnClick();
    flow->OnSkipBtnEvent();
    StepUntil([&] { return window->WindowActive(); });
    const auto idle = flow->TimerMaster().CreateCountDownTimer(BattleTimerType::Operation);
    const float left = idle->RemainSec();
    StepSeconds(4);
    EXPECT_EQ(Score()->TurnNum.Value(), 3) << "auto play waits for the answer";
    // Compared exactly and without a tolerance: a held countdown must not have moved at all in the
    // four seconds.
    EXPECT_EQ(idle->RemainSec(), left) << "so does the idle voice";

    // The answer No lets auto play go on, which shows in the taps falling below 3.
    window->OnResult(Presentation::ConfirmResult::No);
    StepUntil([&] { return Score()->TurnNum.Value() < 3; });
}

TEST_F(TurnFlowTest, AMemberThatCannotActIsShownTwoTapsThatDropAtOnce) {
    const Ref<BattleSceneFlow> flow = Enter();
    const auto& members = BattleManager::Instance()->Party()->GetAllMember();
    const auto second = members[Score()->GetRotationId(1)];
    const auto third = members[Score()->GetRotationId(2)];
    BuffInfo paralysis;
    paralysis.Kind = BuffKind::Paralysis;
    paralysis.SetEfficacy(100);
    paralysis.SetTurn(3);
    second->RefBuffCtrl()->AddBuff(paralysis, BuffValueKind::Auto);
    std::vector<int> taps;
    // Listens before the skip, so the drop of the current member's taps to 0 is the first entry.
    // The paralysed member then adds 2 and 0, and the third member's fresh 3 ends the list.
    Score()->TurnNum.OnChangeCallBack.Add([&](int remain, int) { taps.push_back(remain); });

    flow->RequestEvent(std::make_shared<Events::TurnSkipEvent>(), false);
    StepUntil([&] { return BattleManager::Instance()->RotationMember() == third && flow->UILock == Lock::None; });
    EXPECT_EQ(taps, (std::vector<int>{0, 2, 0, 3})) << "the skip, the paralysed member's two and their drop, the next";
}

TEST_F(TurnFlowTest, TheHealingLinksThatPayTheLastOfARevivalBringTheMemberBack) {
    const Ref<BattleSceneFlow> flow = Enter();
    const auto score = Score()->GetScore(BattleManager::Instance()->RotationMember());
    score->HP->set(0);
    ASSERT_TRUE(score->IsDeath());
    // The maximum is raised before the count, so that 3 lies within its range when it is set.
    score->RebirthCount->SetMax(3);
    score->RebirthCount->set(3);
    // Adds healing links to the round and runs the step that follows a tap. The single Step comes
    // before the wait because the lock may still be open from earlier, and the wait would then end
    // before the new step had begun.
    const auto healAfterATap = [&](int links) {
        score->Round.AddHealCharcoal(links);
        flow->NextMainFlow(flow->FlowNextTap());
        Step();
        StepUntil([&] { return flow->UILock == Lock::None; });
    };
    // The price is 3 links: 3 - 2 leaves 1 and the member stays down, then 1 - 1 reaches 0 and it
    // rises.
    healAfterATap(2);
    EXPECT_TRUE(score->IsDeath()) << "one link short";
    EXPECT_EQ(score->RebirthCount->Value(), 1);
    healAfterATap(1);
    EXPECT_FALSE(score->IsDeath()) << "the link that pays the last";
    EXPECT_EQ(score->RebirthCount->Value(), 0);
}

TEST_F(TurnFlowTest, AnEnemyFelledOnceTheBattleIsWonDiesWithoutRisingAgain) {
    const Ref<BattleSceneFlow> flow = Enter(1003, 100302);
    FellWave(flow);
    StepUntil([&] { return Score()->Wave.Value() == 1 && flow->UILock == Lock::None; });
    const auto& monsters = BattleManager::Instance()->Enemys()->GetMonsters();
    // The first enemy with more than one life left is the one that could rise again. The check
    // against end() has to come before the iterator is used.
    const auto boss = std::ranges::find_if(monsters, [](const auto& enemy) { return enemy->RemainLife() > 1; });
    ASSERT_NE(boss, monsters.end()) << "the mill's boss has a further form";
    const int form = (*boss)->Mode();
    Fell(*boss);
    // The result is set after the hit and before the deaths are checked, so CheckEnemyDeath finds
    // a battle already won. With lives remaining, the unchanged form shows that the rising was
    // skipped.
    Score()->SetResult(BattleResult::Win);
    Finish(flow->CheckEnemyDeath());
    EXPECT_EQ((*boss)->Mode(), form);
    EXPECT_FALSE(flow->IsDisplayEnemy(*boss)) << "it has left the stage";
}

TEST_F(TurnFlowTest, AFeverRunsAtNormalSpeedAndGivesTheChosenSpeedBack) {
    const Ref<BattleSceneFlow> flow = Enter();
    flow->OnAccelBtnClick();
    ASSERT_EQ(Time::Scale(), 2);
    std::vector<std::pair<PuzzleMode, float>> speeds;
    // Stores the time scale at the very moment of each mode change. The last pair thus proves that
    // the speed was already back at 2 when Normal was announced, and not some frames later.
    BattleManager::Instance()->Mode().OnModeChange.Add(
        [&](PuzzleMode mode) { speeds.emplace_back(mode, Time::Scale()); });
    Score()->Fever.set(1);
    ASSERT_TRUE(flow->TryStartFever());
    StepUntil([] { return BattleManager::Instance()->Mode().IsFever(); });
    EXPECT_EQ(Time::Scale(), 1);
    // The fever ends by itself when its timer runs out, so this wait is given a limit of its own.
    StepUntil([] { return !BattleManager::Instance()->Mode().IsFever(); }, 60);
    EXPECT_LT(Score()->Fever.Value(), 0.01f) << "the gauge ran down with the timer";
    ASSERT_FALSE(speeds.empty());
    EXPECT_EQ(speeds.back(), std::pair(PuzzleMode::Normal, 2.0f)) << "the board is back with the chosen speed";
}

TEST_F(TurnFlowTest, AContinueThatComesAfterTheEndChangesNothing) {
    const Ref<BattleSceneFlow> flow = Enter();
    // A half-full gauge serves as a marker: if Continue began the battle afresh, the value would
    // not stay at 0.5.
    Score()->Fever.set(0.5f);
    Score()->SetResult(BattleResult::Lose);
    flow->Continue(false);
    EXPECT_FLOAT_EQ(Score()->Fever.Value(), 0.5f) << "no fresh start for a battle that is over";
    EXPECT_EQ(Score()->Result(), BattleResult::Lose);
}

TEST_F(TurnFlowTest, TheLastEnemyOfTheLastWaveEndsTheBattleWithItsHitStopOnlyWhenItHasNoFurtherForm) {
    const Ref<BattleSceneFlow> flow = Enter(1003, 100302);
    FellWave(flow);
    StepUntil([&] { return Score()->Wave.Value() == 1 && flow->UILock == Lock::None; });
    ASSERT_TRUE(BattleManager::Instance()->FinalWave());
    // All enemies fall within the same frame, the boss with a further form among them, in a wave
    // confirmed to be the last. The final hit must hold off for as long as one of them can return.
    for (const auto& enemy : BattleManager::Instance()->Enemys()->GetMonsters()) {
        Fell(enemy);
    }
    Step(2);
    EXPECT_FALSE(BattleSceneFacade::Instance()->FinalHit) << "the boss rises again in its next form";
}

TEST_F(TurnFlowTest, AUsedSkillEndsTheMembersTurnAndIsCountedInTheRecord) {
    const Ref<BattleSceneFlow> flow = Enter();
    const auto member = BattleManager::Instance()->RotationMember();
    const auto coolDown = Score()->GetScore(member)->SkillCoolDown;
    // A cooldown at its maximum means that the skill is ready to be used.
    coolDown->set(coolDown->Max());
    auto skill = std::make_shared<Events::SkillEvent>();
    // The event names its member twice, by place in the party and by its base data, and both are
    // taken from the member on turn.
    skill->Index = member->InPartyIndex();
    skill->MemberBase = MapperEx::ToMemberBase(*member);
    flow->RequestEvent(skill, false);
    // No tap is made here, so the rotation can move on just through the skill ending the turn.
    StepUntil([&] { return BattleManager::Instance()->RotationMember() != member && flow->UILock == Lock::None; });
    EXPECT_EQ(Score()->Records.SkillCount.Value(), 1);
}

} // namespace
} // namespace Tamsel::Battle
