#include "battle/core/manager/BattleManager.h"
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
    EXPECT_EQ(RandomManager::Instance()->GetSyncRandom(), third);

    BattleManager::GetRandom();
    RandomManager::Instance()->Init(42);
    BattleManager::GetRandom();
    RandomManager::Instance()->GetSyncRandom();
    RandomManager::Instance()->GetSyncRandom();
    EXPECT_EQ(RandomManager::Instance()->GetSyncRandom(), third) << "the unseeded draw leaves the sequence alone";
}

} // namespace
} // namespace Tamsel::Battle
