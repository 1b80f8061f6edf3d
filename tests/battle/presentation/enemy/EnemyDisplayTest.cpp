/*
 * Exercises the enemy stage from placing displays to their hits, swaps, rage looks, timed damage
 * and deaths, and then two helpers for sprite and skeleton models. Most tests create an enemy with
 * a score, select a formation, add the enemy's display and then change the score or call the
 * display. The score is the link between the two sides: displays react to its HP and rage
 * callbacks, so several tests check who is still listening after a swap or a clear.
 */
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "masterdata/enums/MultiEnums.h"
#include "support/ContentTest.h"
#include "support/Listening.h"
#include "support/Masters.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

// Both enemies use monster 1, and so the same look. Only enemy 2 has a raid boss row, which the
// rage test relies on.
constexpr std::string_view Rows = R"(
EnemyMaster:
  columns: [EnemyId, ModeId, MonsterId, Element, Hp, Attack, DamageCut]
  rows: [[1, 1, 1, Red, 1000, 100, 0], [2, 1, 1, Blue, 1500, 100, 0]]
MonsterMaster: {MonsterId: 1, Name: Slime}
RaidBossSettingMaster: {EnemyId: 2, RageId: 1, BreakGain: 0}
)";

class EnemyStage : public Testing::ContentTest {
protected:
    EnemyStage() {
        Testing::UseMasters(Rows);
        ::Testing::StartSound();
        manager = Node::Create("Battle")->AddComponent<BattleManager>();
        stage = Make<EnemysDisplayCtrl>(R"(
Stage:
  EnemysDisplayCtrl:
    sortingLayer: Enemy
    displaySettings:
      - {pattern: Solo, anchor: [Solo]}
      - {pattern: Duo, anchor: [Left, Right]}
  children:
    Solo: {}
    Left: {pos: [-2, 0]}
    Right: {pos: [2, 0]}
    Models:
      active: false
      children:
        Slime:
          EnemyDisplay: {bigMonster: false, soundId: 0, additionalCueSheets: [], rageModes: [{status: Rage, objects: [], animationName: Attack}]}
          Animator: {Start: wait 0.2, Idle: wait 0.5, Damage: wait 0.2, Death: wait 0.3, Attack: wait 0.3}
)");
        model = stage->Owner().Find("Models/Slime");
    }

    // Gives the enemy a score and a prefab but no display. The caller still has to choose a
    // pattern and then call AddEnemyDisp.
    std::shared_ptr<Combat::EnemyMonster> AddEnemy(int id) {
        auto enemy = Combat::EnemyMonster::Create(id);
        enemy->Prefab = model->GetComponent<EnemyDisplay>();
        manager->Score()->EnemysScore().AddEnemy(enemy);
        return enemy;
    }

    // Gives false when the display has no AnimatorCtrl, so a true result also shows that the
    // control is present.
    static bool Playing(const Ref<EnemyDisplay>& display, std::string_view state) {
        const auto animator = display->GetComponent<AnimatorCtrl>();
        return animator && animator->IsCurrentAnimation(AnimatorName(state));
    }

    Ref<BattleManager> manager;
    Ref<EnemysDisplayCtrl> stage;
    Ref<Node> model;
};

// Displays take the anchors in the order the pattern lists them, so the first enemy stands at Left
// and the second at Right. Asking for an enemy already shown, or for a place when both are taken,
// gives null.
TEST_F(EnemyStage, AWaveOfTwoStandsInTheDuoFormationInTheOrderAdded) {
    const auto first = AddEnemy(1);
    const auto second = AddEnemy(2);
    stage->SetPatternSetting(EnemyDisplayPattern::Duo);
    const auto left = stage->AddEnemyDisp(first);
    const auto right = stage->AddEnemyDisp(second);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(stage->GetAnchor(first)->Name(), "Left");
    EXPECT_EQ(stage->GetAnchor(second)->Name(), "Right");
    EXPECT_FALSE(left->Owner().ActiveSelf()) << "the entrance shows it";
    EXPECT_EQ(stage->AddEnemyDisp(first), nullptr) << "one display an enemy";
    EXPECT_EQ(stage->AddEnemyDisp(AddEnemy(1)), nullptr) << "no third slot";
    EXPECT_EQ(stage->GetAnchor(nullptr)->Name(), "Solo") << "the centre";

    // Trio is not among the stage's display settings, so choosing it leaves no pattern selected
    // rather than keeping Duo.
    stage->SetPatternSetting(EnemyDisplayPattern::Trio);
    EXPECT_EQ(stage->SelectedPattern(), nullptr);
}

// The entrance lasts 0.2 seconds and is still playing when the heal comes, so an unchanged Start
// shows the heal was ignored. The loss of 300 leaves HP above zero and starts Damage. The loss of
// 5000 empties it.
TEST_F(EnemyStage, HitsPlayTheDamageMotionAndTheLastOneReportsTheEnd) {
    const auto enemy = AddEnemy(1);
    stage->SetPatternSetting(EnemyDisplayPattern::Solo);
    const auto display = stage->AddEnemyDisp(enemy);
    display->PlayIn();
    Step();
    int ends = 0;
    display->OnHP0Moment = [&] { ++ends; };
    const auto& hp = enemy->Score()->HP;
    hp->add(200);
    Step();
    EXPECT_TRUE(Playing(display, "Start")) << "a heal plays nothing";
    hp->add(-300);
    Step();
    EXPECT_TRUE(Playing(display, "Damage"));
    EXPECT_EQ(ends, 0);
    hp->add(-5000);
    // Read without a step in between: the callback runs inside the HP change itself, not on a
    // later frame.
    EXPECT_EQ(ends, 1);
}

TEST_F(EnemyStage, ASwappedModelTakesOverTheHitsAndAClearLetsThemGo) {
    const auto enemy = AddEnemy(1);
    stage->SetPatternSetting(EnemyDisplayPattern::Solo);
    const auto old = stage->AddEnemyDisp(enemy);
    // The swap returns the old display and leaves its destruction to the caller, while Item
    // already answers with the new one.
    EXPECT_EQ(stage->SwapEnemyDisp(enemy), old);
    const auto fresh = stage->Item(enemy);
    ASSERT_TRUE(fresh && fresh != old);
    // The old model is gone before the next hit, so that hit has to reach the new model alone and
    // must not touch the destroyed one.
    Destroy(Ref<Node>(&old->Owner()));
    fresh->PlayIn();
    enemy->Score()->HP->add(-10);
    Step();
    EXPECT_TRUE(Playing(fresh, "Damage"));

    stage->ClearEnemyDisp();
    Step();
    EXPECT_EQ(stage->Item(enemy), nullptr);
    // A Ref compares equal to null once its object is destroyed, so this checks the display itself
    // and not only the stage's record of it.
    EXPECT_EQ(fresh, nullptr) << "not pooled, so destroyed";
    // Nothing is asserted after this hit. It passes if the HP change runs through with no display
    // left to receive it.
    enemy->Score()->HP->add(-10);
    Step();
}

// Here the old display is deliberately kept alive after the swap, so it could still react if it
// were connected. NowMode is an index into rageModes, and the value 0 means the model's single
// Rage entry.
TEST_F(EnemyStage, ARaidBossKeepsItsRageLookOnItsNewModel) {
    const auto enemy = AddEnemy(2);
    stage->SetPatternSetting(EnemyDisplayPattern::Solo);
    const auto old = stage->AddEnemyDisp(enemy);
    stage->SwapEnemyDisp(enemy);
    const auto fresh = stage->Item(enemy);
    const auto score = std::dynamic_pointer_cast<EnemyScore>(enemy->Score());
    ASSERT_TRUE(score);
    // The callback is invoked by hand, which tests the connection without having to bring the boss
    // into a rage through play.
    score->OnRageStatusSet(MultiBattleStatus::Rage, 0.5f);
    EXPECT_EQ(fresh->NowMode, std::optional<size_t>(0));
    EXPECT_FALSE(old->NowMode) << "the old model no longer hears the rage";
    stage->ClearEnemyDisp();
    EXPECT_FALSE(score->OnRageStatusSet) << "nor does anyone after a clear";
}

// The enemy has 1000 HP and takes a hit of 500 with the timed display on. A fifth, 100, is taken
// at once and leaves 900. Switching back to normal lands the other 400 and leaves 500. The same
// hit then lands whole and leaves 0. No time is stepped, so none of these changes comes from the
// clock.
TEST_F(EnemyStage, TheFeverDrainsDamageUntilTheStageGoesBackToSingleHits) {
    const auto enemy = AddEnemy(1);
    stage->SetPatternSetting(EnemyDisplayPattern::Solo);
    stage->AddEnemyDisp(enemy)->PlayIn();
    Combat::BattleAttackInfo hit;
    hit.Damage = 500;
    EXPECT_NE(dynamic_cast<Combat::EnemyDamageShingleDisplayCtrl*>(stage->DamageDispModule().get()), nullptr)
        << "single hits from the start";
    stage->SetDamageDispForSec(1, 0.2f);
    stage->AddDamage(enemy, hit);
    EXPECT_EQ(enemy->Score()->HP->Value(), 900) << "a fifth at once";
    // The stage counts as busy while 400 of the damage is still to land.
    EXPECT_TRUE(stage->Busy());
    stage->SetDamageDispNormal();
    EXPECT_EQ(enemy->Score()->HP->Value(), 500) << "the rest lands at the switch";
    stage->AddDamage(enemy, hit);
    EXPECT_EQ(enemy->Score()->HP->Value(), 0);
}

// The first call comes before PlayIn, so there is no motion to wait for and the callback runs
// inside the call. After PlayIn the Death motion takes 0.3 seconds: at 0.2 the count is unchanged,
// and at 0.4 the callback has run and the display is switched off.
TEST_F(EnemyStage, ADeathEndsAfterItsMotionAndAtOnceWhenNothingIsShown) {
    const auto enemy = AddEnemy(1);
    stage->SetPatternSetting(EnemyDisplayPattern::Solo);
    const auto display = stage->AddEnemyDisp(enemy);
    int ends = 0;
    display->PlayDeath([&] { ++ends; }, true);
    EXPECT_EQ(ends, 1) << "a display never shown does not hold the flow";

    display->PlayIn();
    display->PlayDeath([&] { ++ends; }, true);
    EXPECT_TRUE(display->IsPlaying());
    StepSeconds(0.2f);
    EXPECT_EQ(ends, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(display->Owner().ActiveSelf());
}

// The combiner sits on a child node and finds its display on the parent. Tail is inactive but
// still counts, so the collection must not skip parts that are switched off.
TEST_F(EnemyStage, ASpriteModelIsPutTogetherUnderItsDisplay) {
    const auto combiner = Make<EnemyMeshCombiner>(R"(
Beast:
  EnemyDisplay: {bigMonster: false, soundId: 0, additionalCueSheets: []}
  children:
    Parts:
      EnemyMeshCombiner:
      children:
        Head: {SpriteRenderer: {}}
        Tail: {active: false, SpriteRenderer: {}}
)");
    EXPECT_EQ(combiner->Trunk(), combiner->Owner().Parent()->GetComponent<EnemyDisplay>());
    EXPECT_EQ(combiner->Meshes().size(), 2u);
}

using MotionHits = Testing::ContentTest;

// A name counts as a hit if it is exactly Hit, which reports no part, or Hit followed by an
// underscore, where the rest is the part: Hit_Claw gives Claw. Hitter shows that merely starting
// with Hit is not enough.
TEST_F(MotionHits, SkeletonEventsNamedHitReportTheirPart) {
    const auto notifier = Make<MotionHitSpineEventKeyNotifier>("Model: {MotionHitSpineEventKeyNotifier: {}}");
    std::vector<std::string> parts;
    notifier->OnHit().Add([&](const std::string* part) { parts.push_back(part ? *part : "(none)"); });
    for (const char* name : {"Hit_Claw", "Hit", "Shot_Claw", "Hitter"}) {
        notifier->OnReceveSpineEvent(SkeletonEvent{name});
    }
    EXPECT_TRUE(parts.empty()) << "without a skeleton it hears nothing";

    const auto model =
        Make<MotionHitSpineEventKeyNotifier>("Model: {figure: Gallery/Girl Idle, MotionHitSpineEventKeyNotifier: {}}");
    ASSERT_TRUE(model->Skelton());
    model->OnHit().Add([&](const std::string* part) { parts.push_back(part ? *part : "(none)"); });
    for (const char* name : {"Hit_Claw", "Hit", "Shot_Claw", "Hitter"}) {
        // The events go through the skeleton here and not to the notifier directly, so the result
        // also shows that the notifier has connected itself to the skeleton's signal.
        model->Skelton()->Signalled(SkeletonEvent{name});
    }
    EXPECT_EQ(parts, (std::vector<std::string>{"Claw", "(none)"}));
}

} // namespace
} // namespace Tamsel::Battle::Presentation
