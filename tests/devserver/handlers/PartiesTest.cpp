/*
 * Drives the server's party calls over HTTP and checks both the answers and what a later read
 * returns. The fixture logs a player on in its constructor, so a test begins with the starting
 * parties and builds its state through its own requests. Changes go out as JSON records, and the
 * party list is then fetched anew to show what was kept or that a refusal left it alone. Later
 * tests follow a party onwards: which supporters are offered, what an organised party wears, and
 * who stands in the party once a quest starts.
 */
#include "api/records/FollowRecords.h"
#include "api/records/MultiRecords.h"
#include "api/records/PartyRecords.h"
#include "api/records/QuestRecords.h"
#include "engine/codec/Json.h"
#include "masterdata/enums/ItemCategory.h"
#include "support/ServerTest.h"
#include "userdata/UserData.h"
#include "userdata/operations/Answers.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel {
namespace {

constexpr int Mirabel = 900001;

/// A new player's parties: the first of 10001 to 10004 with machina 1, the second of 10005 to 10008 with machina 2.
class PartiesTest : public Testing::ServerTest {
protected:
    PartiesTest() { LogOn(); }

    // Entries of this list carry no index, so the tests address a party by its position: `at(0)`
    // is party 0, `at(3)` the fourth.
    std::vector<std::shared_ptr<UserParty>> Parties() {
        return Json::Read<UserData::UserPartyResponse>(Get("api/party/data").text).Partys;
    }
    // Party and slot are narrowed to one byte, so a number above 255 would wrap before it is sent;
    // the out-of-range values used here, 4 and 7, arrive as they are.
    Testing::HttpOutcome Change(int party, int slot, int character) {
        return Post("api/party/change", Json::Write(PartyMemberChangeRequest{static_cast<uint8_t>(party),
                                                                             static_cast<uint8_t>(slot), character}));
    }
    // The path names group, stage and quest in that order, and the default is the first quest of
    // the first island.
    SupportMemberResponse Supporters(const std::string& quest = "10/1001/100101") {
        return Json::Read<SupportMemberResponse>(Get("api/character/supportcharacters/" + quest).text);
    }
};

// Starting from 10001 to 10004, putting 10003 into slot 0 sends 10001 to slot 2, where 10003
// stood. Putting 10009 into slot 1 has nobody to swap with, so 10002 drops out. The read after the
// restart covers two things: the changes were stored, and the three refusals in between altered
// nothing.
TEST_F(PartiesTest, AMemberPutIntoAnotherSlotOfItsPartySwapsWithIt) {
    const auto answer = Json::Read<UserParty>(Change(0, 0, 10003).text);
    EXPECT_EQ(answer.Members, (std::vector<int>{10003, 10002, 10001, 10004}));
    EXPECT_EQ(Json::Read<UserParty>(Change(0, 1, 10009).text).Members, (std::vector<int>{10003, 10009, 10001, 10004}))
        << "one from outside takes the slot";
    EXPECT_FALSE(Change(0, 4, 10003).succeeded) << "no fifth slot";
    EXPECT_FALSE(Change(0, 0, 20001).succeeded) << "not owned";
    EXPECT_FALSE(Change(7, 0, 10003).succeeded) << "no eighth party";

    Restart();
    LogOn();
    EXPECT_EQ(Parties().at(0)->Members, (std::vector<int>{10003, 10009, 10001, 10004}));
}

// Checks the raw text, because the point is which member names are written, and the parsed records
// used by the other tests do not show that.
TEST_F(PartiesTest, TheListAndTheMachinaChangeCarryOnlyTheMembersOfTheirRecords) {
    const std::string list = Get("api/party/data").text;
    EXPECT_THAT(list, testing::StartsWith(R"({"partyLimit":)"));
    EXPECT_THAT(list, testing::Not(testing::HasSubstr("partyIndex"))) << "an entry of the list has no index";

    const std::string changed = Post("api/party/machinachange", Json::Write(PartyMachinaChangeRequest{2, 1})).text;
    EXPECT_THAT(changed, testing::HasSubstr(R"("partyIndex":2)"));
    EXPECT_THAT(changed, testing::Not(testing::HasSubstr("partyLimit")));
}

// The answer holds just the two parties touched, the asking one first and the one that gave
// second. Party 2 has no machina, so taking machina 1 leaves party 0 with 0. Party 1 then asks for
// machina 1 while holding 2, so party 2 gets 2 in return: a true swap.
TEST_F(PartiesTest, AMachinaLeavesThePartyThatHadItForTheOthersOld) {
    const auto moved = Json::Read<UserData::UserPartyResponse>(
        Post("api/party/machinachange", Json::Write(PartyMachinaChangeRequest{2, 1})).text);
    ASSERT_EQ(moved.Partys.size(), 2u);
    EXPECT_EQ(moved.Partys[0]->PartyIndex, 2);
    EXPECT_EQ(moved.Partys[0]->MachinaId, 1);
    EXPECT_EQ(moved.Partys[1]->PartyIndex, 0);
    EXPECT_EQ(moved.Partys[1]->MachinaId, 0) << "the third party had none to give";

    const auto swapped = Json::Read<UserData::UserPartyResponse>(
        Post("api/party/machinachange", Json::Write(PartyMachinaChangeRequest{1, 1})).text);
    ASSERT_EQ(swapped.Partys.size(), 2u);
    EXPECT_EQ(swapped.Partys[1]->PartyIndex, 2);
    EXPECT_EQ(swapped.Partys[1]->MachinaId, 2);
    EXPECT_EQ(Parties().at(1)->MachinaId, 1);
    EXPECT_FALSE(Post("api/party/machinachange", Json::Write(PartyMachinaChangeRequest{0, 9})).succeeded);
}

// The order is part of the contract: the followed player 900003 comes first, and the guild's
// supporter, known by owner 0, last. The size is asserted before `front()` and `back()`, which
// must not be called on an empty vector.
TEST_F(PartiesTest, SupportersAreTheOtherPlayersTheFollowedFirstAndOneOfTheGuilds) {
    EXPECT_TRUE(Post("api/favorite/user/add", Json::Write(FavoriteRequest{900003})).succeeded);
    const SupportMemberResponse answer = Supporters();
    ASSERT_GE(answer.Supports.size(), 5u);
    EXPECT_EQ(answer.Supports.front().OwnerUserId, 900003);
    EXPECT_TRUE(answer.Supports.front().Follow);
    EXPECT_EQ(answer.Supports.front().CharaId, 10006);
    const SupportMemberData& guild = answer.Supports.back();
    EXPECT_EQ(guild.OwnerUserId, 0);
    EXPECT_EQ(guild.CharaId, 10012);
    EXPECT_FALSE(guild.Follow);
    // Searches by owner id through a member projection; the iterator is checked against the end
    // before it is dereferenced.
    const auto mirabel = std::ranges::find(answer.Supports, Mirabel, &SupportMemberData::OwnerUserId);
    ASSERT_NE(mirabel, answer.Supports.end());
    EXPECT_EQ(mirabel->Level, 24);
    EXPECT_GT(mirabel->MHp, 0);
    EXPECT_EQ(mirabel->OwnerUserName, "Mirabel");
    EXPECT_FALSE(Get("api/character/supportcharacters/10/1001/999999").succeeded) << "no such quest";
}

// Members and equipment ids are matched by position, so `{0, 0, shield}` gives the shield to the
// third member, 10002, and 0 means nothing is given. Three members leave the fourth slot at 0.
TEST_F(PartiesTest, AnOrganisedPartyTakesItsMembersAndWhatTheyWear) {
    const auto equipment = Json::Read<UserData::UpdatePCsResponse>(Get("api/user/charaandequip").text).Equips;
    const int64_t shield = equipment.at(2)->UniqueID;
    AutoOrganizeRequest request;
    request.Party = std::make_shared<AutoOrganizeRequestPartyData>(
        AutoOrganizeRequestPartyData{3, {10011, 10016, 10002}, {0, 0, shield}});
    ASSERT_TRUE(Post("api/party/autoorganize", Json::Write(request)).succeeded);
    EXPECT_EQ(Parties().at(3)->Members, (std::vector<int>{10011, 10016, 10002, 0}));
    const auto after = Json::Read<UserData::UpdatePCsResponse>(Get("api/user/charaandequip").text).Equips;
    EXPECT_EQ(after.at(2)->EquipedCharaID, 10002);

    // The same request object is altered and sent again from here on, so each case inherits the
    // party index 3 and whatever the earlier lines left in it.
    request.Party->CharacterIds = {10011, 10011};
    request.Party->EquipmentUniqueIds = {};
    EXPECT_FALSE(Post("api/party/autoorganize", Json::Write(request)).succeeded) << "twice the same";
    request.Party->CharacterIds = {10001, 10002, 10003, 10004, 10005};
    EXPECT_FALSE(Post("api/party/autoorganize", Json::Write(request)).succeeded) << "five";
    EXPECT_EQ(Parties().at(3)->Members, (std::vector<int>{10011, 10016, 10002, 0})) << "a refusal changes nothing";

    request.Party->CharacterIds = {10002, 10011};
    request.Party->EquipmentUniqueIds = {shield, shield};
    EXPECT_FALSE(Post("api/party/autoorganize", Json::Write(request)).succeeded) << "one piece for two";
    // Zeros do not strip a member: 10002 is now first in the list with 0 beside it, and the shield
    // still names it as the wearer.
    request.Party->EquipmentUniqueIds = {0, 0};
    ASSERT_TRUE(Post("api/party/autoorganize", Json::Write(request)).succeeded);
    const auto kept = Json::Read<UserData::UpdatePCsResponse>(Get("api/user/charaandequip").text).Equips;
    EXPECT_EQ(kept.at(2)->EquipedCharaID, 10002) << "a member given nothing keeps what it wears, as the client does";
}

// The request's fourth value, 1, picks the second party, 10005 to 10008. The supporter takes the
// last of the four places, where 10008 would stand. The first pass is never ended, so the second
// start must be accepted over an open one.
TEST_F(PartiesTest, AStartWithTheGuildsSupporterOrAnotherPlayersFightsWithIt) {
    for (const UseSupport& support : {UseSupport{0, 10012}, UseSupport{Mirabel, 10002}}) {
        QuestStartRequest request{10, 1001, 100101, 1, std::make_shared<UseSupport>(support)};
        const auto started = Json::Read<QuestStartResponse>(Post("api/quest/start", Json::Write(request)).text);
        ASSERT_EQ(started.Party.size(), 4u) << support.UserId;
        EXPECT_EQ(started.Party[0].CharaId, 10005) << "the second party";
        EXPECT_EQ(started.Party[3].CharaId, support.CharaId);
    }
    // Asked while the last start is still open, so an unfinished quest does not keep the player
    // from creating a multiplayer room.
    EXPECT_TRUE(Json::Read<MultiValidationResponse>(Get("api/multi/validate").text).CanCreate);
}

} // namespace
} // namespace Tamsel
