/*
 * Checks the lookups and small calculations that menus make on master tables. The tests before the
 * last write a few rows as text and load them, with UseMasters into the set that
 * MasterManager::Current() returns or with MastersOf into a group of their own, then ask for
 * values that can be worked out from those rows. The last test loads the packed tables, so its
 * answers depend on that data.
 */
#include "api/records/BaseRecords.h"
#include "api/records/MisisonEx.h"
#include "engine/core/Random.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/GroupMachinaMasterItem.h"
#include "masterdata/home/UIMasterItem.h"
#include "masterdata/home/UserMasterItem.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/shop/GachaMasterItem.h"
#include "masterdata/shop/ShopMasterItem.h"
#include "support/EngineTest.h"
#include "support/Masters.h"

namespace Tamsel {
namespace {

using Testing::MastersOf;
using Testing::UseMasters;

using MenuTablesTest = Testing::EngineTest;

TEST_F(MenuTablesTest, TheQuestIndexCopesWithMissingAndRepeatedRows) {
    UseMasters(R"(
WorldMapMaster: [{GroupId: 1, Name: first, MapType: Tutorial}, {GroupId: 1, Name: last}]
StageMaster: [{GroupId: 1, StageId: 5}, {GroupId: 2, StageId: 1}]
QuestMaster: {columns: [GroupId, StageId, QuestId], rows: [[1, 6, 3], [1, 5, 9], [1, 5, 4], [2, 1, 1]]})");
    const auto quests = MasterManager::Current().QuestMasterItems;
    // Group 1 has two map rows. Find(1) answers with the later one, while GetMap gives the earlier
    // one, which is also the only row marked Tutorial.
    EXPECT_EQ(quests->Find(1)->Name, "last");
    EXPECT_EQ(QuestMasterItemEx::GetMap(quests->Find(1, 5, 4))->Name, "first");
    EXPECT_TRUE(QuestMasterEx::IsTutorial(quests->Find(1, 5, 4)));

    // Group 2 has no map row, so neither the group nor its stage is found by key. Its quest is
    // still indexed, and the stage can be reached from the quest.
    EXPECT_FALSE(quests->Find(2) || quests->Find(2, 1));
    EXPECT_TRUE(QuestMasterItemEx::GetStage(quests->Find(2, 1, 1)));

    EXPECT_EQ(quests->GetFirstHitQuest(1, 5, 4)->QuestId, 4);
    // A miss falls back step by step: an unknown quest gives the first quest of its stage, and an
    // unknown stage gives a quest of the group. Asking for (1, 77, 3) yields quest 9 of stage 5,
    // although a quest 3 exists in stage 6. Only an unknown group gives nothing.
    EXPECT_EQ(quests->GetFirstHitQuest(1, 6, 77)->QuestId, 3);
    EXPECT_EQ(quests->GetFirstHitQuest(1, 77, 3)->QuestId, 9);
    EXPECT_FALSE(quests->GetFirstHitQuest(77, 5, 4));
    EXPECT_LT(QuestMasterItemEx::Cmp(*quests->Find(1, 5, 9), *quests->Find(1, 5, 4)), 0);
}

TEST_F(MenuTablesTest, AQuestsSurroundingsHaveFallbacks) {
    using namespace QuestMasterItemEx;
    EXPECT_FALSE(Find(0, 0, 1));
    UseMasters(R"(
QuestMaster: [{QuestId: 1, Type: Story, WaveId: 3}, {QuestId: 2, Type: Quest, WaveId: 3, PanelSkin: 2}]
WaveDetailMaster: {WaveId: 3, Boss: 1}
ContinuityMaster: {ContinuityId: 0}
QuestPanelSkinMaster: [{PanelSkinId: 0, Path: Never}, {PanelSkinId: 2, Path: Ice}])");
    // Both quests share wave 3, which has a boss, but the Story quest does not count as a boss
    // quest. Quest 1 names no continuity, and the row with id 0 must not be taken for it.
    EXPECT_FALSE(IsBossQuest(Find(0, 0, 1)) || IsBossQuest(nullptr) || GetContinuItem(Find(0, 0, 1)));
    EXPECT_TRUE(IsBossQuest(Find(0, 0, 2)));
    // Quest 1 names no skin and gets the default name, not the path of the row with id 0.
    EXPECT_EQ(GetPanelSkinName(Find(0, 0, 1)), "PanelSkinDefault");
    EXPECT_EQ(GetPanelSkinName(Find(0, 0, 2)), "Ice");
    EXPECT_EQ(GetBGName(nullptr), "");
}

TEST_F(MenuTablesTest, GachaRowsFoldIntoOneTree) {
    const auto group = MastersOf(R"(
GachaMaster: {GachaId: 1}
GachaPickUpMaster: {GachaId: 2}
GachaSetMaster: {GachaId: 1, SetID: 1, Limit: Daily, repeat: 2, PatternId: $n, LimitNum: $n}
GachaContentMaster: {GachaId: 1, SetID: 1, columns: [PatternId, LotteryNum], rows: [[2, 1], [2, 9], [3, 5]]})")
                           .GachaItem;
    // This refers into the tree that group holds, so group has to outlive it.
    const auto& patterns = (*group)[1]->Sets.at(1)->Patterns;
    // The set row repeats as patterns 1 and 2. The content row for pattern 3 matches neither and
    // adds no pattern.
    ASSERT_EQ(patterns.size(), 2u);
    // Both patterns have a daily limit, but only a limit of one makes it once per day.
    EXPECT_TRUE(patterns.at(1)->IsOneTimePerDay);
    EXPECT_FALSE(patterns.at(2)->IsOneTimePerDay);
    // The two content rows of pattern 2 add up: 1 + 9 = 10.
    EXPECT_EQ(patterns.at(2)->Num, 10);
    EXPECT_EQ(patterns.at(2)->Owner.lock()->Owner.lock(), (*group)[1]);
    EXPECT_FALSE((*group)[1]->PickUpItems || (*group)[2]);
}

TEST_F(MenuTablesTest, TheLastAttendantToQualifyWins) {
    const auto shops =
        MastersOf("ShopStaffMaster: {ShopId: 1, repeat: [50, 0, 30], CharaId: $n, Ratio: $item}").ShopItems;
    // A fixed seed makes the 1000 draws repeatable.
    Random::Seed(1);
    std::map<int, int> visits;
    for (int visit = 0; visit < 1000; ++visit) {
        ++visits[shops->GetShopStaff(1)->CharaId()];
    }
    // Attendant 2 has ratio 0, which qualifies at every visit and so displaces attendant 1 despite
    // the 50. Attendant 3 comes later and takes about 30 in 100 visits, leaving some 700 to
    // attendant 2.
    EXPECT_EQ(visits[1], 0);
    EXPECT_NEAR(visits[3], 300, 60);
    EXPECT_FALSE(shops->GetShopStaff(1)->Message());
    EXPECT_FALSE(shops->GetShopStaff(2));
}

TEST_F(MenuTablesTest, AMachinaGrowsWithItsLevel) {
    UseMasters(R"(
SkillMaster: {SkillId: 101, Name: Overdrive}
GroupMachinaMaster: {GroupMachinaId: 1, Needs: 30, Elements: 15, Roles: 31, ExpTableId: 2}
GroupMachinaExpTableMaster: {ExpTableId: 2, columns: [Level, TotalNeed], rows: [[2, 100], [3, 250], [4, 500]]}
GroupMachinaLangMaster: {columns: [LangId, Text], rows: [[2, "{0}: +{1}%"], [12, "{0}Learns {1}"], [151, Everyone]]}
GroupMachinaBonusMaster:
  GroupMachinaId: 1
  columns: [Level, Bonus, Param]
  rows: [[1, Skill, 1000], [2, SkillBoost, 50], [3, Skill, 1010], [4, Atk, 125], [5, SkillBoost, 35], [6, Atk, 120]])");
    const auto group = MasterManager::Current().GroupMachinaItems;
    using Span = GroupMachinaMasterItem::LevelSpan;
    // A span holds the level, the total at which it starts and the total for the next level. At
    // the top level that last value is 0.
    EXPECT_EQ(group->CalcLevel(1, 0), (Span{1, 0, 100}));
    EXPECT_EQ(group->CalcLevel(1, 250), (Span{3, 250, 500}));
    EXPECT_EQ(group->CalcLevel(1, 900), (Span{4, 500, 0}));
    // A fractional level is interpolated between totals: 100 + 0.5 * (250 - 100) = 175.
    EXPECT_EQ(group->CalcExp(1, 2.5f), 175);
    EXPECT_EQ(group->CalcExp(1, 4), 500);
    // Boost params count tenths and add up over the levels reached. Level 4 has 50, so 30 - 5 =
    // 25; level 5 has 85, and 30 - 8.5 ends as 22.
    EXPECT_EQ(group->GetNeeds(1, 4), 25);
    EXPECT_EQ(group->GetNeeds(1, 5), 22);
    // Level 2 has no Skill row and keeps the skill of level 1, whose param 1000 stands for id 100.
    EXPECT_EQ(group->GetSkillId(1, 2), 100);
    EXPECT_THAT(group->GetAllBonusCaption(1),
                testing::ElementsAre("", "", "Learns Overdrive", "Everyone: +12.5%", "", "Everyone: +12%"));
}

TEST_F(MenuTablesTest, SmallLookups) {
    UseMasters(R"(
EquipItemLimitLevelMaster: [{LimitBreak: 1, LimitLevel: 20}, {LimitBreak: 0, LimitLevel: 10}]
FavoriteUserMaster: [{FavoriteValue: 1, AddNum: 10}, {FavoriteValue: 20, AddNum: 5}]
HomeBGMaster: {HomeBGId: 1, Daytime: Noon}
RegularMissionInfoMaster: {MissionId: 1, MissionGroupId: 2, OrderId: 3, Body: Win})");
    const MasterGroup set = MasterManager::Current();
    EXPECT_EQ(set.ItemsItem->GetLimitLevel(1), 20);
    // A limit break without a row gets the value of row 0, even though that row is second in the
    // table.
    EXPECT_EQ(set.ItemsItem->GetLimitLevel(9), 10);
    // The rows add up once their rank is reached: 10 up to rank 19, then 10 + 5 from rank 20.
    EXPECT_EQ(set.UserRankItems->GetFollowNum(19), 10);
    EXPECT_EQ(set.UserRankItems->GetFollowNum(20), 15);
    EXPECT_EQ(set.UIMasterItem->GetHomeBGPath(1, BGAmbience::None), "Home/BG/Prefabs/Noon.prefab");

    const MissionResponse mission{.MissionId = 1, .MissionGroupId = 2, .OrderId = 3, .BaseCount = 4, .UserCount = 1};
    EXPECT_EQ(MisisonEx::GetMissionText(&mission, true), "Win(1/4)");
    EXPECT_EQ(MisisonEx::GetProgressRatio(&mission), 0.25f);
}

// A rank-up window shows the players one may follow before and after, so each early rank must change the number.
TEST_F(MenuTablesTest, TheSampleLetsAPlayerFollowMoreAtEachEarlyRank) {
    Testing::UsePackedMasters();
    const auto ranks = MasterManager::Current().UserRankItems;
    ASSERT_TRUE(ranks);
    EXPECT_EQ(ranks->GetFollowNum(1), 10);
    // Starts at 2 because each rank is compared with the one before it.
    for (int rank = 2; rank <= 10; ++rank) {
        EXPECT_GT(ranks->GetFollowNum(rank), ranks->GetFollowNum(rank - 1)) << "rank " << rank;
    }
}

} // namespace
} // namespace Tamsel
