/*
 * Checks how the battle manager draws random numbers, fills a wave with enemies and picks the
 * member that an enemy hits. The seeded sequence is the thread through most of it: a test seeds
 * it, notes a value, seeds it again and compares, which shows how many values the code in between
 * has taken. The wave test instead steps the score from wave to wave and lists the enemies made
 * for each.
 */
#include "battle/core/manager/BattleManager.h"
#include "battle/combat/CombatFixture.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/score/BattleScore.h"
#include "masterdata/quest/QuestRows.h"
#include "support/EngineTest.h"
#include "util/random/RandomManager.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle {
namespace {

TEST(BattleManager, SyncRandomStaysBelowItsRangeWhenTheQuotientRoundsToOne) {
    const int last = RandomManager::Range - 1;
    // In single precision last / (Range + 1) is 1, which would give the range itself.
    EXPECT_EQ(BattleManager::ScaleSyncRandom(last, 10), 9);
    EXPECT_EQ(BattleManager::ScaleSyncRandom(last, 1), 0);
    EXPECT_EQ(BattleManager::ScaleSyncRandom(last, 0), 0);
    EXPECT_EQ(BattleManager::ScaleSyncRandom(0, 10), 0);
    // The exact quotient of Range / 2 and Range + 1 lies below one half, so ten times it lies
    // below 5. The expected 5 therefore relies on the quotient being rounded up to one half.
    EXPECT_EQ(BattleManager::ScaleSyncRandom(RandomManager::Range / 2, 10), 5);
}

using BattleManagerDraws = Testing::EngineTest;

TEST_F(BattleManagerDraws, EverySyncDrawTakesOneValueOfTheSequence) {
    RandomManager::Instance()->Init(42);
    RandomManager::Instance()->GetSyncRandom();
    RandomManager::Instance()->GetSyncRandom();
    const int third = RandomManager::Instance()->GetSyncRandom();

    RandomManager::Instance()->Init(42);
    EXPECT_EQ(BattleManager::GetSyncRandom(1), 0);
    EXPECT_EQ(BattleManager::GetSyncRandom(0), 0) << "a range of 0 still draws";
    // Both calls above used up a value although their results could only be 0, so the next one is
    // the third. A shortcut that skipped the draw would shift every later value of the sequence.
    EXPECT_EQ(RandomManager::Instance()->GetSyncRandom(), third);

    BattleManager::GetRandom();
    RandomManager::Instance()->Init(42);
    BattleManager::GetRandom();
    RandomManager::Instance()->GetSyncRandom();
    RandomManager::Instance()->GetSyncRandom();
    EXPECT_EQ(RandomManager::Instance()->GetSyncRandom(), third) << "the unseeded draw leaves the sequence alone";
}

using BattleManagerWaves = Combat::Testing::CombatTest;

TEST_F(BattleManagerWaves, AWaveMakesAnEnemyForEachOfItsFirstThreeRows) {
    // Waves of two, three, four and no rows, each row an enemy of the id of its serial number.
    Ready({{}}, std::string(EnemyRows) + R"(
WaveMaster:
  columns: [WaveId, WaveCount, SerialNumber, EnemyId]
  rows: [[5, 1, 1, 1], [5, 1, 2, 2], [5, 2, 1, 1], [5, 2, 2, 2], [5, 2, 3, 3],
         [5, 3, 1, 1], [5, 3, 2, 2], [5, 3, 3, 3], [5, 3, 4, 1], [6, 4, 1, 1]]
)");
    auto quest = std::make_shared<RefQuestMaster>();
    quest->WaveId = 5;
    manager->Quest = quest;
    int wave = 1;
    // Only the first list names its type, and the braced ones take it over. Wave 3 has four rows
    // but makes three enemies; wave 4 makes none, because its only row belongs to WaveId 6 and the
    // quest uses 5.
    for (const std::vector<int>& expected : {std::vector{1, 2}, {1, 2, 3}, {1, 2, 3}, {}}) {
        manager->ReadyEnemy(nullptr);
        std::vector<int> made;
        for (const auto& enemy : manager->Enemys()->GetMonsters()) {
            made.push_back(enemy->Master->EnemyId);
            EXPECT_TRUE(manager->Score()->GetScore(enemy)) << "each enemy has its score";
        }
        EXPECT_EQ(made, expected) << "wave " << wave++;
        // ReadyEnemy takes its wave from the score, so this step comes last, after the enemies of
        // the current wave are checked.
        manager->Score()->ProgressWave();
    }
}

using BattleManagerTargets = Combat::Testing::CombatTest;

TEST_F(BattleManagerTargets, WithTheWholePartyFallenAnEnemysBlowFallsOnTheRotationMemberWithoutADraw) {
    Ready({{}, {}, {}});
    for (int slot = 0; slot < 3; ++slot) {
        ScoreOf(slot)->HP->SetValue(0);
    }
    RandomManager::Instance()->Init(7);
    const int first = RandomManager::Instance()->GetSyncRandom();

    RandomManager::Instance()->Init(7);
    EXPECT_EQ(manager->GetRandomActiveMember(), manager->RotationMember());
    // Seeding with 7 again and still getting the first value shows that the fallback used none.
    EXPECT_EQ(RandomManager::Instance()->GetSyncRandom(), first) << "the seeded sequence did not move on";
}

} // namespace
} // namespace Tamsel::Battle
