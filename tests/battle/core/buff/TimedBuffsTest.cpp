/*
 * Runs the special buff settings (poison, regeneration, skill booster, turn count and taunt) on
 * real party members and enemies. Each test loads its own BuffMaster rows, builds a BuffSetting
 * that picks a setting by the category of the kind, and lands buffs through Moment, which may
 * refuse them. What the buffs do is then read from the unit's score, its BuffCtrl or the focused
 * enemy. Timed effects run through ApplyParty and ApplyEnemy for a given timing.
 */
#include "battle/combat/CombatFixture.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/score/UnitScore.h"
#include "masterdata/enums/CharacterTraits.h"

namespace Tamsel::Battle {
namespace {

class TimedBuffsTest : public Combat::Testing::CombatTest {
protected:
    void Ready() {
        CombatTest::Ready({{.Heal = 50, .Hp = 1000}, {.Hp = 2000}}, std::string(EnemyRows) + R"(
BuffMaster:
  - {Kind: Poison, Category: None, Timing: TurnStart}
  - {Kind: Regenerate, Category: Buff, Timing: TurnEnd}
  - {Kind: HealUp, Category: Board, Affect: 4})");
        // Added only in this setup, whose test is the one that runs ApplyParty and ApplyEnemy; the
        // others call CombatTest::Ready themselves.
        battle->AddComponent<BattleSceneFacade>();
        Wave({1});
        UseSettings({{BuffCategory::None, std::make_shared<SeveralBuffPoisonSetting>()},
                     {BuffCategory::Buff, std::make_shared<SeveralBuffRegenerateSetting>()},
                     {BuffCategory::Board, std::make_shared<SeveralBuffSetting>()}});
    }

    // Lands a buff of three turns the way a skill's would, through the setting of its kind, so
    // blocks and special rules apply. On a failure the assertion leaves just this helper, and the
    // calling test goes on.
    void Lay(const std::shared_ptr<BattleUnit>& unit, BuffKind kind, int efficacy) {
        BuffInfo info;
        info.Kind = kind;
        info.SetTurn(3);
        info.SetEfficacy(efficacy);
        ASSERT_TRUE((*settings)[kind]->Moment(unit, *unit->RefBuffCtrl(), info));
    }

    /// Settings that serve each kind by its category, bound to the rows of the test.
    void UseSettings(std::vector<BuffSetting::DefSets> defaults) {
        // Call it after CombatTest::Ready has loaded the BuffMaster rows, because Ready below
        // binds the settings to them.
        settings =
            std::make_shared<BuffSetting>(std::move(defaults), std::vector<std::shared_ptr<SeveralBuffSetting>>());
        settings->Ready();
    }

    std::shared_ptr<BuffSetting> settings;
};

TEST_F(TimedBuffsTest, PoisonHurtsBothSidesByItsStrongestAndRegenerationHealsByTheHealFixedAtLanding) {
    Ready();
    const auto first = manager->Party()->GetMembers()[0];
    const auto second = manager->Party()->GetMembers()[1];
    const auto enemy = manager->Enemys()->GetMonsters()[0];
    Lay(first, BuffKind::Poison, -50);
    Lay(first, BuffKind::Poison, -80);
    Lay(enemy, BuffKind::Poison, 100);
    RunToEnd(settings->ApplyParty(BuffTiming::TurnStart));
    // Only the stronger poison counts: 80 per mille of 1000 is 80, which leaves 920; both together
    // would have left 870. The second member carries no poison and keeps all 2000.
    EXPECT_EQ(first->Score()->HP->Value(), 920);
    EXPECT_EQ(second->Score()->HP->Value(), 2000);
    RunToEnd(settings->ApplyParty(BuffTiming::TurnEnd));
    EXPECT_EQ(first->Score()->HP->Value(), 920) << "poison hurts at the turn's start only";
    // The enemies' routine takes the ratio as it stands: a positive poison hurts them.
    EXPECT_EQ(SeveralBuffPoisonSetting::PoisonDamage(
                  enemy->RefBuffCtrl()->GetMaximumEfficacyRatio(BuffKind::Poison, enemy->Element()), enemy->BaseHP()),
              100);
    RunToEnd(settings->ApplyEnemy(BuffTiming::TurnStart));

    // Both poisons run out with their turns.
    for (int round = 0; round < 3; ++round) {
        // Lay gives three turns, so three rounds use them up on both sides; the score ages the
        // party's buffs and the enemy's alike.
        manager->Score()->ProgressRound();
    }
    EXPECT_FALSE(first->RefBuffCtrl()->IsExist(BuffKind::Poison));
    EXPECT_FALSE(enemy->RefBuffCtrl()->IsExist(BuffKind::Poison));

    // 300 per mille of a heal of 50 raised by half is 22 points a turn; two of them heal 44.
    Lay(first, BuffKind::HealUp, 500);
    // HealUp has to lie before these land, because their heal is worked out at that moment: 50
    // raised by half is 75, and 300 per mille of it is 22.5, cut to 22. The cut comes before the
    // adding, so two give 44 and not 45.
    Lay(first, BuffKind::Regenerate, 300);
    Lay(first, BuffKind::Regenerate, 300);
    EXPECT_EQ(first->RefBuffCtrl()->GetEfficacy(BuffKind::Regenerate), 44);
    RunToEnd(settings->ApplyParty(BuffTiming::TurnEnd));
}

/// A unit of the player's side that is no party member.
class Stranger final : public BattleUnit {
public:
    bool IsPlayerSide() const override { return true; }
    Tamsel::Element Element() const override { return Tamsel::Element::Red; }
    // No score means no skill gauge that a booster could charge.
    std::shared_ptr<UnitScore> Score() const override { return nullptr; }
    int BasicMHp() const override { return 1; }
    int BasicAtk() const override { return 1; }
    int BasicDef() const override { return 1; }
    int BasicHeal() const override { return 1; }
};

TEST_F(TimedBuffsTest, ASkillBoosterChargesAMembersSkillAndTakesNoOtherUnit) {
    CombatTest::Ready({{}}, std::string(EnemyRows) + "BuffMaster: {Kind: SkillBooster, Category: Buff}\n");
    const auto booster = std::make_shared<SeveralBuffSkillTurnSetting>();
    UseSettings({{BuffCategory::Buff, booster}});
    const auto member = manager->Party()->GetMembers()[0];
    const std::shared_ptr<MemberScore> score = manager->Score()->GetScore(member);
    // Starting at 2 of 10 leaves room for the charge of 3, so the result does not touch the
    // maximum.
    score->SkillCoolDown->SetMax(10);
    score->SkillCoolDown->SetValue(2);

    BuffInfo info;
    info.Kind = BuffKind::SkillBooster;
    info.SetTurn(1);
    info.SetEfficacy(300);
    BuffCtrl& buffs = *member->RefBuffCtrl();
    // The stranger comes with the member's own buffs, so the refusal can depend on the unit alone.
    // Being on the player's side is not enough, and neither the buffs nor the member's gauge may
    // change.
    EXPECT_FALSE(booster->Moment(std::make_shared<Stranger>(), buffs, info));
    EXPECT_FALSE(buffs.IsExist(BuffKind::SkillBooster)) << "a stranger's booster lands on nobody";
    EXPECT_EQ(score->SkillCoolDown->Value(), 2);

    EXPECT_TRUE(booster->Moment(member, buffs, info));
    // The charge is a share of the maximum and not of the present value: 2 + 300 per mille of 10 =
    // 5.
    EXPECT_EQ(score->SkillCoolDown->Value(), 5) << "three tenths of ten turns";
}

TEST_F(TimedBuffsTest, ABlockedKindDoesNotLandAndATurnCountReplacesTheLastOne) {
    CombatTest::Ready({{}}, std::string(EnemyRows) + R"(
BuffMaster:
  - {Kind: AtkUp, Category: Buff, Affect: 1}
  - {Kind: InvalidBuffKind, Category: Board}
  - {Kind: TurnCountUp, Category: None, Affect: 8}
  - {Kind: TurnCountDown, Category: None, Affect: 8})");
    UseSettings({{BuffCategory::Buff, std::make_shared<SeveralBuffSetting>()},
                 {BuffCategory::Board, std::make_shared<SeveralBuffSetting>()},
                 {BuffCategory::None, std::make_shared<SeveralBuffTurnCountSetting>()}});
    const auto member = manager->Party()->GetMembers()[0];
    BuffCtrl& buffs = *member->RefBuffCtrl();

    // Landed before the guard and therefore kept: the guard turns away later buffs and does not
    // remove what is there.
    Lay(member, BuffKind::AtkUp, 100);

    BuffInfo guard;
    guard.Kind = BuffKind::InvalidBuffKind;
    guard.SetTurn(3);
    guard.SetTargetBuff(BuffKind::AtkUp);
    // Moment is called directly because Lay has no way to set the target kind.
    ASSERT_TRUE((*settings)[BuffKind::InvalidBuffKind]->Moment(member, buffs, guard));
    BuffInfo blocked;
    blocked.Kind = BuffKind::AtkUp;
    blocked.SetTurn(3);
    blocked.SetEfficacy(200);
    EXPECT_FALSE((*settings)[BuffKind::AtkUp]->Moment(member, buffs, blocked));
    // The total of 100 per mille reads as 10; had the blocked 200 landed as well, it would be 30.
    EXPECT_EQ(buffs.GetEfficacy(BuffKind::AtkUp), 10);

    Lay(member, BuffKind::TurnCountUp, 100);
    Lay(member, BuffKind::TurnCountDown, -100);
    // Up and Down are different kinds, yet they share one place through this setting: landing the
    // second takes out the first, so -10 stands alone and is not added to the earlier 10.
    EXPECT_FALSE(buffs.IsExist(BuffKind::TurnCountUp));
    EXPECT_EQ(buffs.GetEfficacy(BuffKind::TurnCountDown), -10);
}

TEST_F(TimedBuffsTest, ATauntingEnemyTakesTheFocusThatAMemberCannot) {
    CombatTest::Ready({{}}, std::string(EnemyRows) + "BuffMaster: {Kind: HateUP, Category: Buff, Affect: 32}\n");
    UseSettings({{BuffCategory::Buff, std::make_shared<SeveralBuffHateSetting>()}});
    Wave({1, 2});
    // Focus starts on the first enemy, so the two taunts give different results: the member's has
    // to leave it there, and the second enemy's has to move it.
    manager->Score()->SyncFocusEnemy(Enemy(0));
    Lay(Member(0), BuffKind::HateUP, 100);
    EXPECT_EQ(manager->Score()->FocusEnemy(), Enemy(0));
    Lay(Enemy(1), BuffKind::HateUP, 100);
    EXPECT_EQ(manager->Score()->FocusEnemy(), Enemy(1));
}

} // namespace
} // namespace Tamsel::Battle
