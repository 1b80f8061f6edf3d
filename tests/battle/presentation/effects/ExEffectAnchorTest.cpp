/*
 * Runs an extra effect's marker against a real stage, facade and battle manager, and checks which
 * node the enemy's model hangs under at each point. The fixture builds one enemy, puts its display
 * on the Solo slot and readies a marker for that enemy while the marker is still inactive. The
 * tests then drive everything through the marker: activating it moves the model under it, and
 * Dispose puts the model back on the slot.
 */
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/presentation/effects/BattleUIPopAnchor.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "support/ContentTest.h"
#include "support/Masters.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

/// An enemy's model standing at the stage's one slot, whose pop anchor an extra effect's marker borrows it from.
class ExEffectAnchor : public Testing::ContentTest {
protected:
    ExEffectAnchor() {
        Testing::UseMasters(R"(
EnemyMaster: {EnemyId: 1, ModeId: 1, MonsterId: 1, Element: None, Hp: 1000, Attack: 100}
MonsterMaster: {MonsterId: 1, Name: Slime}
)");
        manager = Node::Create("Battle")->AddComponent<BattleManager>();
        stage = Make<EnemysDisplayCtrl>(R"(
Stage:
  EnemysDisplayCtrl: {sortingLayer: Enemy, displaySettings: [{pattern: Solo, anchor: [Solo]}]}
  children:
    Solo: {BattleUIPopAnchor: {}}
    Marker: {active: false, BattleUIExEffectTargetPopAnchor: {}}
    Models:
      active: false
      children:
        Beast: {EnemyDisplay: {bigMonster: false, soundId: 0, additionalCueSheets: []}, AnimatorCtrl:, Animator: {Start: wait 0.1, Idle: wait 1}}
)");
        // The field is filled through reflection by adding its offset to the facade's address. The
        // cast is unchecked, so it holds only while _enemyDisp is declared as a
        // Ref<EnemysDisplayCtrl>.
        const Ref<BattleSceneFacade> facade = manager->Owner().AddComponent<BattleSceneFacade>();
        const Engine::FieldInfo* field = TypeOf<BattleSceneFacade>().FindField("_enemyDisp");
        EXPECT_NE(field, nullptr);
        *reinterpret_cast<Ref<EnemysDisplayCtrl>*>(reinterpret_cast<char*>(facade.Get()) + field->offset) = stage;
        enemy = Combat::EnemyMonster::Create(1);
        enemy->Prefab = stage->Owner().Find("Models/Beast")->GetComponent<EnemyDisplay>();
        manager->Enemys()->AddEnemy(enemy);
        manager->Score()->EnemysScore().AddEnemy(enemy);
        // The pattern comes before AddEnemyDisp because it names the anchors a new display is
        // placed on.
        stage->SetPatternSetting(EnemyDisplayPattern::Solo);
        model = stage->AddEnemyDisp(enemy);
        marker = stage->Owner().Find("Marker")->GetComponent<BattleUIExEffectTargetPopAnchor>();
        marker->Ready(BTLEffectManager::CanvasCtrl{}, enemy);
    }

    Ref<Node> Slot() const { return stage->Owner().Find("Solo"); }

    Ref<BattleManager> manager;
    Ref<EnemysDisplayCtrl> stage;
    std::shared_ptr<Combat::EnemyMonster> enemy;
    Ref<EnemyDisplay> model;
    Ref<BattleUIExEffectTargetPopAnchor> marker;
};

// On the second activation the model may already be a child of the marker. If that parent were
// remembered as its home, Dispose would hand the model to the marker instead of to Solo.
TEST_F(ExEffectAnchor, AMarkerShownTwiceStillGivesTheModelBackToItsSlot) {
    ASSERT_TRUE(model);
    ASSERT_EQ(model->Owner().Parent(), Slot());
    marker->Owner().SetActive(true);
    EXPECT_EQ(model->Owner().Parent(), Ref<Node>(marker->Owner())) << "borrowed";
    marker->Owner().SetActive(false);
    marker->Owner().SetActive(true);
    EXPECT_EQ(model->Owner().Parent(), Ref<Node>(marker->Owner()));
    marker->Dispose();
    EXPECT_EQ(model->Owner().Parent(), Slot()) << "the second borrow gave the first back, not the marker to itself";
    EXPECT_EQ(marker->TargetDisp(), nullptr);
}

// The model sits under an inactive parent when Dispose is called, so going back must make it
// active in the hierarchy and set its motion going again. The test steps no time itself, so Idle
// is expected at once.
TEST_F(ExEffectAnchor, AModelGivenBackFromAHiddenMarkerStandsIdleAgain) {
    marker->Owner().SetActive(true);
    ASSERT_EQ(model->Owner().Parent(), Ref<Node>(marker->Owner()));
    marker->Owner().SetActive(false);
    marker->Dispose();
    EXPECT_EQ(model->Owner().Parent(), Slot());
    EXPECT_TRUE(model->Owner().ActiveInHierarchy());
    EXPECT_TRUE(model->GetComponent<Animator>()->CurrentState(0).IsName("Idle"));
}

} // namespace
} // namespace Tamsel::Battle::Presentation
