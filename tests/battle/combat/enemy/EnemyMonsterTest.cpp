#include "../CombatFixture.h"
#include "battle/combat/ai/EnemyAISequenceCtrl.h"
#include "battle/core/score/UnitScore.h"

namespace Tamsel::Battle::Combat::Testing {
namespace {

/// Enemy 5 has three forms on monsters 1, 2 and 3; enemy 6 one form with a rage row; enemy 7 a monster without a row.
constexpr const char* FormRows = R"(
EnemyMaster:
  columns: [EnemyId, ModeId, MonsterId, Element, Hp, Attack, DamageCut]
  rows: [[5, 1, 1, Red, 1000, 100, 10], [5, 2, 2, Blue, 2000, 200, 20], [5, 3, 3, Green, 3000, 300, 30],
         [6, 1, 1, None, 500, 50, 0], [7, 1, 9, None, 500, 50, 0]]
MonsterMaster:
  columns: [MonsterId, Name]
  rows: [[1, First], [2, Second], [3, Third]]
RaidBossSettingMaster: {EnemyId: 6, RageId: 1, BreakGain: 50}
)";

class EnemyMonsterTest : public CombatTest {
protected:
    void SetUp() override { Ready({{}}, FormRows); }
};

TEST_F(EnemyMonsterTest, FormsFollowTheChainAndKeepTheirIdentity) {
    const std::shared_ptr<EnemyMonster> enemy = EnemyMonster::Create(5);
    EXPECT_EQ(enemy->UniqueID, 1);
    EXPECT_EQ(EnemyMonster::Create(6)->UniqueID, 2) << "ids are never reused";
    EXPECT_EQ(enemy->RemainLife(), 3);
    EXPECT_EQ(enemy->Name(), "First");
    EXPECT_EQ(enemy->GoNextMode()->ModeId, 1);
    EXPECT_EQ(enemy->RemainLife(), 2);
    EXPECT_EQ(enemy->Mode(), 2);
    EXPECT_EQ(enemy->Name(), "Second");
    EXPECT_EQ(enemy->BasicMHp(), 2000);
    EXPECT_EQ(enemy->UniqueID, 1);
    enemy->GoNextMode();
    enemy->GoNextMode();
    EXPECT_EQ(enemy->Master, nullptr);
    EXPECT_EQ(enemy->EnemyId(), -1);
    EXPECT_EQ(enemy->Element(), Tamsel::Element::None);
    EXPECT_EQ(enemy->Name(), "Third") << "the monster stays when no form follows";

    EXPECT_FLOAT_EQ(EnemyMonster::Create(6)->BlakeGain(), 1.5f);
    EXPECT_FLOAT_EQ(EnemyMonster::Create(5)->BlakeGain(), 1.0f);
    EXPECT_TRUE(EnemyMonster::Create(6)->EnableRageGauge());
}

TEST_F(EnemyMonsterTest, ASyncRecordPicksTheFormAndAnUnknownOneKeepsTheEntry) {
    const EnemySyncInfo third{.Mode = 3};
    const std::shared_ptr<EnemyMonster> synced = EnemyMonster::Create(5, &third);
    EXPECT_EQ(synced->Mode(), 3);
    EXPECT_EQ(synced->Name(), "Third");
    EXPECT_EQ(synced->BasicAtk(), 300);
    EXPECT_EQ(synced->RemainLife(), 1);
    const EnemySyncInfo unknown{.Mode = 9};
    EXPECT_EQ(EnemyMonster::Create(5, &unknown)->Mode(), 1);
}

TEST_F(EnemyMonsterTest, MissingRowsAreNamed) {
    const auto message = [](int id) {
        try {
            EnemyMonster::Create(id);
        } catch (const std::out_of_range& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_NE(message(42).find("[42]"), std::string::npos);
    EXPECT_NE(message(7).find("[9]"), std::string::npos);
}

TEST_F(EnemyMonsterTest, TheGroupFindsOnlyItsOwnAndUnloadingDisposesTheGraph) {
    Wave({5, 6});
    EXPECT_EQ(manager->Enemys()->FindFromUniqueID(2), Enemy(1));
    EXPECT_EQ(manager->Enemys()->IndexOf(Enemy(1)), 1);
    const std::shared_ptr<EnemyMonster> first = Enemy(0);
    manager->Enemys()->Clear();
    EXPECT_EQ(manager->Enemys()->FindFromUniqueID(1), nullptr);
    EXPECT_EQ(manager->Enemys()->IndexOf(first), -1);

    // Without a loader nothing arrives, and the enemy counts as loaded without a model.
    EXPECT_FALSE(first->Ready());
    EXPECT_TRUE(first->LoadFinished());
    first->AI = std::make_shared<EnemyAISequenceCtrl>(first);
    EnemyMonster::UnloadRes(first);
    EXPECT_NE(first->AI, nullptr) << "the references stay";
}

} // namespace
} // namespace Tamsel::Battle::Combat::Testing
