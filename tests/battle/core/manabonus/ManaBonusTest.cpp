/*
 * Builds a mana bonus component from inline scene text and runs it against a bare battle manager
 * whose start parameters carry the team skill and its need. Two inputs stay apart: OnManaUpdate
 * feeds the gauge and its texts, while the score's TotalMana decides how many bonuses are ready.
 * MachinaCount in the same score stands for the bonuses already used, and both the gauge and
 * CheckBonus take it into account. Ready has to run before a test touches the manager or the
 * bonus.
 */
#include "battle/core/manabonus/ManaBonusManager.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/core/param/BattleParam.h"
#include "battle/core/score/BattleScore.h"
#include "support/ContentTest.h"
#include "support/Masters.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::ManaBonus {
namespace {

/// The gauge of a party whose team skill needs `need` mana a bonus.
class ManaBonus : public Testing::ContentTest {
protected:
    void Ready(int need, int teamSkill = 0, std::string_view effect = "{active: false}") {
        manager = Engine::Node::Create("Battle")->AddComponent<BattleManager>();
        auto param = std::make_shared<BattleStartParam>();
        param->_teamSkillNeeds = need;
        param->_teamSkillId = teamSkill;
        manager->Param = param;
        bonus = Make<ManaBonusManager>(std::string(R"(
Bonus:
  ManaBonusManager: {anchor: Anchor, gauge: Fill, counter: Counter, lim: Limit, prefab: Flare}
  children:
    Anchor: {}
    Gauge: {use: Gauges/Health, size: [200, 20]}
    Counter: {text: ""}
    Limit: {text: ""}
    Flare: )") + std::string(effect) + "\n");
        // A fatal assertion leaves only the function it stands in and needs that function to
        // return void, so Ready fills the fields instead of returning the component.
        ASSERT_TRUE(bonus);
        bonus->Init();
    }

    /// Frames until a ready bonus has fired with this effect, at most 100.
    int FramesToFire(std::string_view effect) {
        Testing::UseMasters("SkillMaster: {SkillId: 9, Name: Rally, NeedTurn: 0x0203}");
        Ready(30, 9, effect);
        // Exactly one need's worth: 30 mana at a need of 30 gives the routine one bonus to fire.
        manager->Score()->TotalMana.add(30);
        const Engine::RoutineHandle fire = Engine::StartDetached(bonus->ActionBonus());
        int frames = 0;
        while (fire.IsRunning() && frames < 100) {
            Step();
            ++frames;
        }
        EXPECT_EQ(manager->Score()->MachinaCount.Value(), 1);
        return frames;
    }

    std::string TextOf(std::string_view name) { return bonus->Owner().Find(name)->GetComponent<Text>()->GetText(); }

    Engine::Ref<BattleManager> manager;
    Engine::Ref<ManaBonusManager> bonus;
};

TEST_F(ManaBonus, TheGaugeShowsTheManaTowardsTheNextBonus) {
    Ready(100);
    manager->Score()->MachinaCount.add(1);
    bonus->OnManaUpdate(250);
    // The one bonus already used takes 100 off the 250, which leaves 150. The ratio is 150 / 100 =
    // 1.5, so it is not cut at a full gauge; with 199 mana the rest is 99 and the ratio 0.99.
    EXPECT_EQ(TextOf("Counter"), "150");
    EXPECT_EQ(TextOf("Limit"), "100");
    EXPECT_FLOAT_EQ(bonus->GaugeRatio(), 1.5f);
    bonus->OnManaUpdate(199);
    EXPECT_FLOAT_EQ(bonus->GaugeRatio(), 0.99f);
    EXPECT_FALSE(bonus->Owner().Find("Anchor")->ActiveSelf()) << "no group machina, no gauge";
}

TEST_F(ManaBonus, ANeedOfNothingOrNoTeamSkillMakesNoBonus) {
    Ready(0);
    manager->Score()->TotalMana.add(500);
    bonus->OnManaUpdate(500);
    EXPECT_FLOAT_EQ(bonus->GaugeRatio(), 0.0f);
    EXPECT_EQ(bonus->BonusReadyCount(), 0);
    EXPECT_FALSE(bonus->CheckBonus());
    EXPECT_EQ(bonus->SkillId(), 0);
    RunToEnd(bonus->ActionBonus());
    EXPECT_EQ(manager->Score()->MachinaCount.Value(), 0) << "nothing to fire";
}

TEST_F(ManaBonus, EveryNeedsWorthOfManaMakesOneBonusReady) {
    Testing::UseMasters("SkillMaster: {SkillId: 9, Name: Rally, NeedTurn: 0x0203}");
    Ready(100, 9);
    EXPECT_EQ(bonus->SkillId(), 9);
    manager->Score()->TotalMana.add(250);
    manager->Score()->MachinaCount.add(1);
    // This counts the bonuses earned in all, 250 / 100 = 2 whole ones, although one is already
    // used. CheckBonus sets it against MachinaCount: 2 against 1 is true, 2 against 2 is false.
    EXPECT_EQ(bonus->BonusReadyCount(), 2);
    EXPECT_TRUE(bonus->CheckBonus());
    manager->Score()->MachinaCount.add(1);
    EXPECT_FALSE(bonus->CheckBonus()) << "both bonuses are used";
}

TEST_F(ManaBonus, TheTeamSkillWaitsForTheHitOfItsEffect) {
    const int frames = FramesToFire("{active: false, Effect: {duration: 2}, EffectHitSecNotifier: {hitSecond: 0.5}}");
    // Fifteen frames for half a second is 30 steps a second. Waiting for the effect's end would
    // take about 60 frames, which is under the cap of 100 but far past the upper bound here.
    EXPECT_GE(frames, 15) << "not before the hit at half a second";
    EXPECT_LE(frames, 18) << "nor at the effect's end, two seconds on";
}

TEST_F(ManaBonus, AnEffectWithoutAHitLetsTheTeamSkillActAtOnce) {
    EXPECT_LE(FramesToFire("{active: false, Effect: {duration: 2}}"), 1) << "the effect plays on by itself";
}

} // namespace
} // namespace Tamsel::Battle::ManaBonus
