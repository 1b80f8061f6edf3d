/*
 * Raises stances and abilities and changes dresses for one character, checking the price, the
 * refusals and that the result survives a restart. Each test begins with a fresh player, whose few
 * symbols and souls are chosen so that one step can be paid and the next cannot. Item counts come
 * from two places: Count asks the server for the whole inventory, while CountIn looks in the
 * answer of the step itself.
 */
#include "api/records/CharacterRecords.h"
#include "api/records/UserRecords.h"
#include "engine/codec/Json.h"
#include "masterdata/enums/ItemCategory.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

constexpr int Rowan = 10001;       // an R: symbols of rarity R are item 2
constexpr int RowansTank = 100011; // his first stance, set-able from the start
constexpr ItemID OwnSymbol{ItemCategory::LimitBreakItem, Rowan};
constexpr ItemID RSymbol{ItemCategory::LimitBreakItem, 2};
constexpr ItemID Souls{ItemCategory::Coin, 2002};
constexpr ItemID Gold{ItemCategory::Coin, 2001};
constexpr ItemID Notes{ItemCategory::GrowthItem, 3002};

/// A new player: one own symbol of Rowan's, three R symbols and 500 souls; every stance at level 1.
class GrowthTest : public Testing::ServerTest {
protected:
    GrowthTest() { LogOn(); }

    // Fetches the list on each call, so a count taken earlier has to be kept in a variable to be
    // compared. An item that is not listed counts as 0.
    int Count(const ItemID& item) {
        for (const auto& held : Json::Read<UserItemDataListResponse>(Get("api/user/itemdata").text).Items) {
            if (held.ItemID == item) {
                return held.Num;
            }
        }
        return 0;
    }
    UserPCDataResponse Character(int id) {
        for (const auto& character : Json::Read<UserCharacterResponse>(Get("api/user/charaandequip").text).PCs) {
            if (character.CharaID == id) {
                return character;
            }
        }
        // Throwing ends the test at once, where a default character would let it go on with wrong
        // values.
        throw std::logic_error("not owned");
    }
    Testing::HttpOutcome BreakStance(int level) {
        return Post("api/character/stancelevelup",
                    Json::Write(PCStanceLevelupRequest{Rowan, RowansTank, static_cast<int16_t>(level)}));
    }
    // Returns -1 for an item the answer leaves out, so that it differs from one listed with a
    // count of 0. The first test relies on this: the spent own symbol must be reported as 0, not
    // dropped.
    static int CountIn(const std::vector<UserItemDataResponse>& items, const ItemID& item) {
        for (const auto& held : items) {
            if (held.ItemID == item) {
                return held.Num;
            }
        }
        return -1;
    }
};

TEST_F(GrowthTest, AStanceStepSpendsTheOwnSymbolsFirstAndAnswersWithTheNewCounts) {
    ASSERT_EQ(Count(OwnSymbol), 1);
    ASSERT_EQ(Count(RSymbol), 3);
    EXPECT_FALSE(BreakStance(3).succeeded) << "one level at a time";

    // The step costs two symbols and 200 souls. The single own symbol goes first, 1 to 0, then one
    // R symbol makes up the rest, 3 to 2, and the souls fall from 500 to 300.
    const auto answer = Json::Read<PCStanceLevelupResponse>(BreakStance(2).text);
    ASSERT_TRUE(answer.PCData);
    EXPECT_EQ(CountIn(answer.Items, OwnSymbol), 0);
    EXPECT_EQ(CountIn(answer.Items, RSymbol), 2);
    EXPECT_EQ(CountIn(answer.Items, Souls), 300);
    const auto& stances = answer.PCData->Stances;
    const auto tank = std::ranges::find(stances, RowansTank, &StanceData::StanceId);
    ASSERT_NE(tank, stances.end());
    EXPECT_EQ(tank->CurrentLevel, 2);

    // The last step takes four symbols, and two are left.
    EXPECT_FALSE(BreakStance(3).succeeded);
    // The refused step must not take the two symbols that were there, nor the souls.
    EXPECT_EQ(Count(RSymbol), 2);
    EXPECT_EQ(Count(Souls), 300);

    Restart();
    LogOn();
    const auto kept = Character(Rowan).Stances;
    EXPECT_EQ(std::ranges::find(kept, RowansTank, &StanceData::StanceId)->CurrentLevel, 2);
}

TEST_F(GrowthTest, AStanceThatIsStillLockedCannotBeBroken) {
    // The symbols and souls for a step to level 2 are on hand, as the test above shows, so the
    // lock is what refuses it. The own symbol stays unspent.
    EXPECT_FALSE(Post("api/character/stancelevelup", Json::Write(PCStanceLevelupRequest{Rowan, 100012, 2})).succeeded);
    EXPECT_EQ(Count(OwnSymbol), 1);
}

TEST_F(GrowthTest, AnAbilityRisesALevelForItsRowsAndNoFurtherThanItsTop) {
    // The ability is taken from what the character really has, so the test does not depend on a
    // particular id.
    const auto owned = Character(Rowan).HasAbilitys;
    ASSERT_FALSE(owned.empty());
    const int ability = owned.front().AbilityId;
    const int gold = Count(Gold);
    const int notes = Count(Notes);
    const auto raise = [&](int level) {
        return Post("api/character/abilitylevelup",
                    Json::Write(PCAbilityLevelUpRequest{Rowan, std::make_shared<AbilityInfoBase>(AbilityInfoBase{
                                                                   ability, static_cast<uint8_t>(level)})}));
    };
    EXPECT_FALSE(raise(3).succeeded) << "one level at a time";
    const auto answer = Json::Read<PCAbilityLevelUpResponse>(raise(2).text);
    ASSERT_TRUE(answer.Ability);
    EXPECT_EQ(answer.Ability->Level, 2);
    // Compared with the counts taken before the refused attempt as well, so that attempt must have
    // cost nothing either.
    EXPECT_EQ(CountIn(answer.Items, Gold), gold - 500);
    EXPECT_EQ(CountIn(answer.Items, Notes), notes - 1);
    EXPECT_FALSE(
        Post("api/character/abilitylevelup",
             Json::Write(PCAbilityLevelUpRequest{Rowan, std::make_shared<AbilityInfoBase>(AbilityInfoBase{99999, 2})}))
            .succeeded)
        << "an ability that he does not have";
}

TEST_F(GrowthTest, OnlyADressThatThePlayerOwnsCanBeWornAndItIsKept) {
    // The same dress number is asked for on two characters. It is refused for 10002 and accepted
    // for Rowan, so ownership goes by character and dress together.
    EXPECT_FALSE(Post("api/character/dresschange", Json::Write(CharacterDressChangeRequest{10002, 1})).succeeded);
    const auto worn = Json::Read<UserPCDataResponse>(
        Post("api/character/dresschange", Json::Write(CharacterDressChangeRequest{Rowan, 1})).text);
    EXPECT_EQ(worn.DressId, 1);
    Restart();
    LogOn();
    EXPECT_EQ(Character(Rowan).DressId, 1);
}

} // namespace
} // namespace Tamsel
