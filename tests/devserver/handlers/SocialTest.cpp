/*
 * Checks, over HTTP as a logged-on player, how players see one another: profiles found by friend
 * code, follows, a neighbour's support character, and the read marks on emblems. Profile turns a
 * friend code into the PlayerId that following and the character detail ask for. Follows change
 * what later profiles and list pages report, so the order of calls within a test matters.
 */
#include "api/records/FollowRecords.h"
#include "api/records/OwnedItemRecords.h"
#include "api/records/UserRecords.h"
#include "engine/codec/Json.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "support/ServerTest.h"
#include "userdata/records/OwnedRecords.h"

#include <set>

namespace Tamsel {
namespace {

// A friend code, not a player id: requests that take an id need the PlayerId of the profile it
// leads to.
constexpr char Mirabel[] = "100900001";

class SocialTest : public Testing::ServerTest {
protected:
    SocialTest() { LogOn(); }

    // The code goes into the query unescaped, so it must hold only characters that a URL allows. A
    // code that names nobody still gives a readable profile, with PlayerId 0.
    UserProfileResponse Profile(const std::string& code) {
        return Json::Read<UserProfileResponse>(Get("api/user/getprofile?friendcode=" + code).text);
    }
    // Gives the server's own verdict: a refused follow, such as a second one of the same player,
    // is answered with false rather than with an error.
    bool Follow(int userId) {
        return Json::Read<bool>(Post("api/favorite/user/add", Json::Write(FavoriteRequest{userId})).text);
    }
    FavoriteResponses Page(const std::string& list, int page) {
        return Json::Read<FavoriteResponses>(Get(fmt::format("api/favorite/{}/{}", list, page)).text);
    }
};

TEST_F(SocialTest, AnUnknownOrEmptyCodeNamesNobody) {
    // The last code is Mirabel's with a 0 appended, so a lookup that matched only the beginning
    // would be caught.
    for (const char* code : {"", "123", "100000999", "abc", "1009000010"}) {
        EXPECT_EQ(Profile(code).PlayerId, 0) << code;
    }
    const UserProfileResponse neighbour = Profile(Mirabel);
    EXPECT_EQ(neighbour.PlayerName, "Mirabel");
    EXPECT_GT(neighbour.UserLevel, 1);
    EXPECT_GT(neighbour.CombatPower, 0);
    EXPECT_EQ(neighbour.GoldEmblemNum + neighbour.BronzeEmblemNum, 2);
}

TEST_F(SocialTest, FollowingOnceCountsOnBothSides) {
    const int mirabel = Profile(Mirabel).PlayerId;
    EXPECT_TRUE(Follow(mirabel));
    EXPECT_FALSE(Follow(mirabel)) << "twice";
    // Looking her up again by the code in her own profile checks that code too: were it wrong, the
    // inner id would be 0. The id 99 above hers must belong to no player.
    EXPECT_FALSE(Follow(Profile(Profile(Mirabel).Friendcode).PlayerId + 99)) << "nobody";
    EXPECT_TRUE(Profile(Mirabel).IsFollow);
    // One follower, not two: the refused second follow left the count alone.
    EXPECT_EQ(Profile(Mirabel).FollowerNum, 1);

    const FavoriteResponses following = Page("users", 1);
    EXPECT_EQ(following.UserNum, 1);
    ASSERT_EQ(following.Users.size(), 1u);
    EXPECT_EQ(following.Users[0].Name, "Mirabel");
    EXPECT_EQ(Page("supportusers", 1).Users.at(0).Name, "Mirabel") << "the followed come first";

    EXPECT_TRUE(Json::Read<bool>(Post("api/favorite/user/remove", Json::Write(FavoriteRequest{mirabel})).text));
    EXPECT_EQ(Page("users", 1).UserNum, 0);
    // An empty list still has one page.
    EXPECT_EQ(Page("users", 1).PageMax, 1);
}

TEST_F(SocialTest, OnesOwnProfileCannotBeFollowed) {
    const auto status = Json::Read<UserStatusResponse>(Get("api/user/status").text);
    const UserProfileResponse own = Profile(status.Friendcode);
    EXPECT_EQ(own.PlayerName, status.Name);
    EXPECT_FALSE(Follow(own.PlayerId));
}

TEST_F(SocialTest, EachNeighbourShowsAPowerAndHPOfTheirOwn) {
    const auto status = Json::Read<UserStatusResponse>(Get("api/user/status").text);
    // Equal pairs collapse in the set, so five entries mean five different pairs. Two players may
    // share a power as long as their HP differs.
    std::set<std::pair<int, int>> figures;
    for (const std::string& code : {std::string(status.Friendcode), std::string("100900001"), std::string("100900002"),
                                    std::string("100900003"), std::string("100900004")}) {
        const UserProfileResponse profile = Profile(code);
        EXPECT_GT(profile.CombatPower, 0) << code;
        figures.emplace(profile.CombatPower, profile.TotalHP);
    }
    EXPECT_EQ(figures.size(), 5u) << "no neighbour shows the player's own figures or another's";
}

TEST_F(SocialTest, ANeighboursSupportCharacterCanBeLookedAt) {
    const UserProfileResponse mirabel = Profile(Mirabel);
    const std::string text =
        Get(fmt::format("api/user/charadetail/{}/{}", mirabel.PlayerId, mirabel.SupportCharacterId)).text;
    const auto written = Json::Read<UserCharaDetailResponse>(text);
    ASSERT_TRUE(written.Character);
    for (const char* member : {R"("charaId":)", R"("limitLevel":)", R"("uniqueId":)"}) {
        EXPECT_THAT(text, testing::HasSubstr(member)) << "the character is written as an item of the detail";
    }
    // The same text is read a second time as another type, whose member names are spelled
    // differently, and the two readings must agree.
    const auto detail = Json::Read<SupportUserCharacterResponse>(text);
    ASSERT_TRUE(detail.Character);
    EXPECT_EQ(detail.Character->CharaID, mirabel.SupportCharacterId);
    EXPECT_EQ(detail.Character->Level, 24);
    EXPECT_EQ(detail.Character->UniqueID, written.Character->UniqueId);
    EXPECT_EQ(detail.Character->Limitlevel, written.Character->LimitLevel);
    EXPECT_NE(detail.Character->UniqueID, 0);
    // Grown by the skill tree and rarity breaks as a player's character is: past the first stats, at a rarity whose
    // cap the level fits, and in a piece of its role raised with it.
    EXPECT_GE(detail.Character->Limitlevel, 24);
    EXPECT_GT(detail.Character->Rarity, Rarity::SR);
    EXPECT_GT(detail.Character->Hp + detail.Character->Atk + detail.Character->Def + detail.Character->Heal, 1770)
        << "her first stats add up to 1770";
    ASSERT_EQ(detail.Equipments.size(), 1u);
    EXPECT_EQ(detail.Equipments[0]->EquipedCharaID, mirabel.SupportCharacterId);
    EXPECT_EQ(detail.Equipments[0]->Level, 10);
    EXPECT_GT(detail.Equipments[0]->Hp, 0);
    EXPECT_FALSE(Get(fmt::format("api/user/charadetail/{}/{}", 123456, 10001)).succeeded) << "nobody";
}

TEST_F(SocialTest, ReadingEmblemsMarksOnlyThatRarity) {
    EXPECT_TRUE(
        Json::Read<bool>(Post("api/item/emblemread", R"({"itemCategory": "Emblem", "emblemRarity": "Gold"})").text));
    const auto items = Json::Read<UserItemDataListResponse>(Get("api/user/itemdata").text).Items;
    for (const UserItemDataResponse& item : items) {
        if (item.ItemID.Category() == ItemCategory::Emblem) {
            // Compares two truths, so it fails both when 13001 is left unread and when any other
            // emblem is marked.
            EXPECT_EQ(item.ItemID.Read(), item.ItemID.ID() == 13001) << item.ItemID.ID();
        }
    }
}

} // namespace
} // namespace Tamsel
