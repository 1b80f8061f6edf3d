/*
 * Checks how the preview of an item at a chosen tier turns master rows into a name, stats and an
 * ability. The fixture installs small tables first. A test then calls Init with an item and a
 * tier, which tells whether the pair can be previewed, and SetLevel where it wants stats. Atk and
 * Hp are read last because they depend on both calls.
 */
#include "outgame/characters/status/StatusUIEquipEmulater.h"
#include "support/MainSceneTest.h"
#include "support/Masters.h"

namespace Tamsel::Status {
namespace {

/// Tier caps 20, 30, 30 and 40. Item 1 rises from 100 to 195 attack in tier 0 and falls from 80 to 50 hp in tier 1;
/// item 2 has two lower rows in tier 0; item 3 has a lower row of tier 2 and an upper of tier 1 only.
class StatusUIEquipEmulaterTest : public Testing::MainSceneTest {
protected:
    StatusUIEquipEmulaterTest() {
        Testing::UseMasters(R"(
ItemMaster:
  CategoryId: Equipment
  columns: [ItemId, Name]
  rows: [[1, Blade], [2, Bell], [3, Bow], [4, Staff]]
EquipItemMaster:
  columns: [EquipItemId, Rar]
  rows: [[1, SR], [2, R], [3, R], [4, N]]
EquipItemLimitLevelMaster:
  columns: [LimitBreak, LimitLevel]
  rows: [[0, 20], [1, 30], [2, 30], [3, 40]]
EquipItemStatusMaster:
  columns: [EquipItemId, LimitBreak, ValueRange, Attack, Hp]
  rows:
    - [1, 0, 1, 100, 0]
    - [1, 0, 2, 195, 0]
    - [1, 1, 1, 0, 80]
    - [1, 1, 2, 0, 50]
    - [2, 0, 1, 10, 0]
    - [2, 0, 1, 20, 0]
    - [2, 0, 2, 40, 0]
    - [3, 1, 2, 50, 0]
    - [3, 2, 1, 10, 0]
    - [4, 0, 1, 100, 0]
    - [4, 0, 2, 200, 0]
EquipItemAbilityMaster:
  columns: [EquipItemId, LimitBreak, AbilityId, Level]
  rows: [[1, 0, 7, 1], [1, 2, 8, 3]]
)");
    }
};

TEST_F(StatusUIEquipEmulaterTest, TheStatsRiseLinearlyWithinTheTierAndStayAtItsEnds) {
    StatusUIEquipEmulater preview;
    ASSERT_TRUE(preview.Init(1, 0));
    // Init alone picks no level: until SetLevel runs, the level is -1 and the attack is zero,
    // though the cap is already known.
    EXPECT_EQ(preview.Level(), -1);
    EXPECT_EQ(preview.Atk(), 0);
    EXPECT_EQ(preview.LimitLevel(), 20);
    // One level is worth 95 / 19 = 5 attack, so level 10 gives 100 + 9 * 5 = 145. Levels 0 and 25
    // lie outside the tier: the attack is held at 100 and 195 while Level still returns what was
    // set.
    const std::vector<std::pair<int, int>> cases = {{1, 100}, {10, 145}, {19, 190}, {20, 195}, {25, 195}, {0, 100}};
    for (const auto& [level, attack] : cases) {
        preview.SetLevel(level);
        EXPECT_EQ(preview.Atk(), attack) << level;
        EXPECT_EQ(preview.Level(), level);
    }
    EXPECT_EQ(preview.Name(), "Blade");
    EXPECT_EQ(preview.HaveID(), 0);
}

TEST_F(StatusUIEquipEmulaterTest, AGainIsRoundedDownAlsoWhereAStatFalls) {
    // From here on the caps are 40 and 10, so the gains below are fractions and the direction of
    // rounding shows.
    Testing::UseMasters(R"(
ItemMaster: {CategoryId: Equipment, ItemId: 4, Name: Staff}
EquipItemMaster: {EquipItemId: 4, Rar: N}
EquipItemLimitLevelMaster: [{LimitBreak: 0, LimitLevel: 40}, {LimitBreak: 1, LimitLevel: 10}]
EquipItemStatusMaster:
  - {EquipItemId: 4, LimitBreak: 0, ValueRange: 1, Attack: 100}
  - {EquipItemId: 4, LimitBreak: 0, ValueRange: 2, Attack: 200}
  - {EquipItemId: 4, LimitBreak: 1, ValueRange: 1, Hp: 80}
  - {EquipItemId: 4, LimitBreak: 1, ValueRange: 2, Hp: 50}
)");
    StatusUIEquipEmulater rising;
    ASSERT_TRUE(rising.Init(4, 0));
    rising.SetLevel(20);
    EXPECT_EQ(rising.Atk(), 148) << "19/39 of 100 is 48.7";

    StatusUIEquipEmulater falling;
    ASSERT_TRUE(falling.Init(4, 1)) << "tiers 0 and 1 both start at level 1";
    // Truncating toward zero would give -13 and therefore 67, so this case tells a floor from a
    // plain integer division.
    falling.SetLevel(5);
    EXPECT_EQ(falling.Hp(), 66) << "4/9 of -30 is -13.3, which rounds down to -14";
}

TEST_F(StatusUIEquipEmulaterTest, TiersWithoutARangeOrWithMismatchedBoundsCannotBePreviewed) {
    StatusUIEquipEmulater preview;
    EXPECT_FALSE(preview.Init(1, 2)) << "tier 2 caps where tier 1 does";
    EXPECT_FALSE(preview.Init(3, 2)) << "a lower row of tier 2 against an upper of tier 1";
    EXPECT_FALSE(preview.Init(9, 0)) << "no such item";
    ASSERT_TRUE(preview.Init(2, 0));
    // Level 1 is the bottom of the tier, where the attack is the lower row's own value; 20 would
    // mean that the second row had won.
    preview.SetLevel(1);
    EXPECT_EQ(preview.Atk(), 10) << "the first of two lower rows";
}

TEST_F(StatusUIEquipEmulaterTest, TheAbilityOfTheLatestTierUpToThePreviewedOneIsShown) {
    const auto abilityOf = [](int limitBreak) {
        StatusUIEquipEmulater preview;
        // A fatal ASSERT returns without a value, so it cannot be used in a lambda that returns a
        // vector.
        EXPECT_TRUE(preview.Init(1, limitBreak)) << limitBreak;
        std::vector<int> heard;
        preview.DoAbilityID([&](int id, uint8_t, bool character) {
            heard.push_back(id);
            EXPECT_FALSE(character);
        });
        return heard;
    };
    // Comparing the whole list also catches a second report: ability 7 comes from tier 0, and 8
    // must not show before tier 2.
    EXPECT_EQ(abilityOf(1), std::vector<int>{7});
    EXPECT_EQ(abilityOf(3), std::vector<int>{8}) << "tier 3 takes tier 2's";
}

} // namespace
} // namespace Tamsel::Status
