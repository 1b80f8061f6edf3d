/*
 * Plays a three-hit enemy attack against a one-member party and checks when each hit costs HP. The
 * fixture connects the attack control and the stage to the facade, adds the enemy and lets its
 * entrance finish. The test then starts the attack as a routine and steps time between the
 * motion's keys, reading the party's HP and the reported part names after each step.
 */
#include "battle/combat/enemy/EnemyAttackCtrl.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "engine/reflect/Describe.h"
#include "support/ContentTest.h"
#include "support/Listening.h"
#include "support/Masters.h"
#include "support/SampleMember.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

/// Monster 1 strikes three times for 50 in one attack.
constexpr std::string_view Rows = R"(
EnemyMaster: {EnemyId: 1, ModeId: 1, MonsterId: 1, Element: None, Hp: 1000, Attack: 100}
MonsterMaster: {MonsterId: 1, Name: Slime}
MonsterAttackMaster: {MonsterId: 1, AtkName: Triple, AnimationName: Attack, Message: ""}
MonsterAttackBindMaster:
  MonsterId: 1
  columns: [AtkName, HitID, SkillId]
  rows: [[Triple, 1, 1], [Triple, 2, 1], [Triple, 3, 1]]
MSkillMaster: {SkillId: 1, Name: Strike}
MSkillActMaster: {SkillId: 1, ActionId: 1}
MSkillShotMaster: {SkillId: 1, ActionId: 1, Target: SingleEnemy, TargetNum: 1}
MSkillShotWorkMaster: {SkillId: 1, ActionId: 1, ShotId: 1, Kind: Attack, ShotNum: 1, ShotLimit: 1}
MSkillShotAttackMaster: {SkillId: 1, ActionId: 1, ShotId: 1, Element: None}
MSkillShotEfficacyMaster: {SkillId: 1, ActionId: 1, ShotId: 1, EfficacyId: 1, Kind: Fixed, Param: 50}
)";

// Returns a reference straight into the owner's memory, so writing to it sets the field itself. T
// is not checked against the declared type and must match it exactly, and the reference lives no
// longer than the owner.
template <class T, class Owner> T& FieldOf(const Ref<Owner>& owner, const char* name) {
    const Engine::FieldInfo* field = TypeOf<Owner>().FindField(name);
    EXPECT_NE(field, nullptr) << name;
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(owner.Get()) + field->offset);
}

class EnemyAttackMotion : public Testing::ContentTest {
protected:
    EnemyAttackMotion() {
        Testing::UseMasters(Rows);
        ::Testing::StartSound();
        manager = Node::Create("Battle")->AddComponent<BattleManager>();
        // The party is applied before the score is initialised from it. With 1000 HP the member
        // outlives all three hits, which cost 150 together.
        EXPECT_TRUE(manager->Party()->ApplyParty({Testing::SampleMember::InSlot(0, {.mhp = 1000})}));
        manager->Score()->Init(*manager->Party());
        stage = Make<EnemysDisplayCtrl>(R"(
Stage:
  EnemysDisplayCtrl: {sortingLayer: Enemy, displaySettings: [{pattern: Solo, anchor: [Solo]}]}
  children:
    Solo: {}
    Models:
      active: false
      children:
        # Two keys of the attack name the parts that hit; the third bind has none and follows the motion.
        Beast:
          EnemyDisplay: {bigMonster: false, soundId: 0, additionalCueSheets: []}
          AnimatorCtrl:
          MotionHitAnimationKeyNotifier:
          Animator:
            Attack: wait 0.4 + call OnReceveHit Horn at 0.1 + call OnReceveHit Tail at 0.2
            Start: wait 0.1
)");
        const Ref<BattleSceneFacade> facade = manager->Owner().AddComponent<BattleSceneFacade>();
        attacks = manager->Owner().AddComponent<Combat::EnemyAttackCtrl>();
        FieldOf<Ref<Combat::EnemyAttackCtrl>>(facade, "_enemyAtk") = attacks;
        FieldOf<Ref<EnemysDisplayCtrl>>(facade, "_enemyDisp") = stage;
        enemy = Combat::EnemyMonster::Create(1);
        enemy->Prefab = stage->Owner().Find("Models/Beast")->GetComponent<EnemyDisplay>();
        manager->Enemys()->AddEnemy(enemy);
        manager->Score()->EnemysScore().AddEnemy(enemy);
        // The order matters: the pattern first, to give the display its slot, then the display,
        // then its entrance.
        stage->SetPatternSetting(EnemyDisplayPattern::Solo);
        stage->AddEnemyDisp(enemy)->PlayIn();
        // Start takes 0.1 seconds, so the entrance motion is over before a test begins its attack
        // and sets the clock for the keys.
        StepSeconds(0.2f);
    }

    // Reads the current HP of the party's first member from the score.
    int PartyHp() const { return manager->Score()->GetScore((*manager->Party())[0])->HP->Value(); }

    Ref<BattleManager> manager;
    Ref<EnemysDisplayCtrl> stage;
    Ref<Combat::EnemyAttackCtrl> attacks;
    std::shared_ptr<Combat::EnemyMonster> enemy;
};

// The keys lie at 0.1 and 0.2 and the motion ends at 0.4. The checks fall at 0.15, 0.25, 0.65 and
// 0.75 seconds, so each one lies clearly to one side of the event it is about. Each hit takes a
// fixed 50, which makes the HP lost a count of the hits landed.
TEST_F(EnemyAttackMotion, TheMotionsKeysFireTheFirstHitsAndTheRestFollowIt) {
    const int full = PartyHp();
    std::vector<std::string> parts;
    // The part arrives as a pointer that may be null, for a hit that names none. Such a hit would
    // be noted as a dash, so it could not be mistaken for a named part.
    const Subscription heard =
        stage->Item(enemy)->OnHitEvent.Add([&](const std::string* part) { parts.push_back(part ? *part : "-"); });
    // Triple is looked up in the attack rows, where its animation name is Attack, the motion that
    // carries the two keys.
    const RoutineHandle attack = attacks->StartRoutine(attacks->Attack(enemy, "Triple"));
    StepSeconds(0.15f);
    EXPECT_EQ(full - PartyHp(), 50) << "the first key";
    StepSeconds(0.1f);
    EXPECT_EQ(full - PartyHp(), 100) << "the second key";
    EXPECT_EQ(parts, (std::vector<std::string>{"Horn", "Tail"}));
    EXPECT_TRUE(attack.IsRunning()) << "the third waits for the motion's end";
    // Brings the clock to 0.65, past the end of the motion, where the hit without a key lands.
    StepSeconds(0.4f);
    EXPECT_EQ(full - PartyHp(), 150);
    StepSeconds(0.1f);
    EXPECT_FALSE(attack.IsRunning());
}

} // namespace
} // namespace Tamsel::Battle::Presentation
