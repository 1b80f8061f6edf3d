#include "battle/combat/CombatFixture.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/facade/BattleSceneFacade.h"

namespace Tamsel::Battle {
namespace {

class TimedBuffsTest : public Combat::Testing::CombatTest {
protected:
    void Ready() {
        CombatTest::Ready({{.Hp = 1000}, {.Hp = 2000}}, std::string(EnemyRows) + R"(
BuffMaster:
  - {Kind: Poison, Category: None, Timing: TurnStart}
  - {Kind: Regenerate, Category: Buff, Timing: TurnEnd})");
        battle->AddComponent<BattleSceneFacade>();
        Wave({1});
        settings = std::make_shared<BuffSetting>(
            std::vector<BuffSetting::DefSets>{{BuffCategory::None, std::make_shared<SeveralBuffPoisonSetting>()},
                                              {BuffCategory::Buff, std::make_shared<SeveralBuffRegenerateSetting>()}},
            std::vector<std::shared_ptr<SeveralBuffSetting>>());
        settings->Ready();
    }

    void Lay(const std::shared_ptr<BattleUnit>& unit, BuffKind kind, int efficacy) {
        BuffInfo info;
        info.Kind = kind;
        info.SetTurn(3);
        info.SetEfficacy(efficacy);
        ASSERT_TRUE((*settings)[kind]->Moment(unit, *unit->RefBuffCtrl(), info));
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
    EXPECT_EQ(first->Score()->HP->Value(), 920);
    EXPECT_EQ(second->Score()->HP->Value(), 2000);
    // The enemies' routine takes the ratio as it stands: a positive poison hurts them.
    EXPECT_EQ(SeveralBuffPoisonSetting::PoisonDamage(
                  enemy->RefBuffCtrl()->GetMaximumEfficacyRatio(BuffKind::Poison, enemy->Element()), enemy->BaseHP()),
              100);
    RunToEnd(settings->ApplyEnemy(BuffTiming::TurnStart));

    // Both poisons run out with their turns.
    for (int round = 0; round < 3; ++round) {
        manager->Score()->ProgressRound();
    }
    EXPECT_FALSE(first->RefBuffCtrl()->IsExist(BuffKind::Poison));
    EXPECT_FALSE(enemy->RefBuffCtrl()->IsExist(BuffKind::Poison));

    // 300 per mille of a heal of 100 is 30 points a turn; two of them heal 60.
    Lay(first, BuffKind::Regenerate, 300);
    Lay(first, BuffKind::Regenerate, 300);
    EXPECT_EQ(first->RefBuffCtrl()->GetEfficacy(BuffKind::Regenerate), 60);
    RunToEnd(settings->ApplyParty(BuffTiming::TurnEnd));
}

} // namespace
} // namespace Tamsel::Battle
