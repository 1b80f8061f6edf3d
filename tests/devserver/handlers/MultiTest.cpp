/*
 * Follows battles fought in shared rooms from the open room to its paid result. The server's test
 * support opens and finishes rooms directly, as no real battle is fought here, and the tests then
 * ask over HTTP what the player can see of them. A room opened with a last argument of 1 belongs
 * to the logged-on player; without it the room is a neighbour's, which the open list shows but the
 * player's own list does not. A result can be had only after the room is finished.
 */
#include "api/records/MultiRecords.h"
#include "devserver/state/Player.h"
#include "engine/codec/Json.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MultiEnums.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

class MultiTest : public Testing::ServerTest {
protected:
    MultiTest() { LogOn(); }

    MultiListResponse List(const MultiListRequest& request) {
        return Json::Read<MultiListResponse>(Post("api/multi/list", Json::Write(request)).text);
    }
};

TEST_F(MultiTest, TheListShowsOpenRoomsByTheFilterOfStagesAndDifficulties) {
    // The arguments end with the quest, here 100 or 300. The room's id is returned, or 0 when the
    // quest cannot be opened as a room.
    const int64_t easy = _server.OpenRoom(105, 10501, 100);
    const int64_t hard = _server.OpenRoom(105, 10501, 300);
    EXPECT_EQ(_server.OpenRoom(10, 1001, 100101), 0) << "a story quest is fought alone";

    // An empty request sets no filter, so both rooms are listed.
    const MultiListResponse all = List({});
    EXPECT_EQ(all.CurrentRoomCount, 2);
    ASSERT_EQ(all.Battles.size(), 2u);
    EXPECT_EQ(all.Battles[0].BattleId, easy);
    EXPECT_EQ(all.Battles[0].Percentage, 100);
    EXPECT_FLOAT_EQ(all.Battles[0].GageRatio, 3);
    EXPECT_EQ(all.Battles[0].MemberCount, 1);
    EXPECT_EQ(all.Battles[0].BattleSeconds, 30 * 60);

    MultiListRequest hardOnly;
    hardOnly.QuestIds = std::vector<int>{300};
    ASSERT_EQ(List(hardOnly).Battles.size(), 1u);
    EXPECT_EQ(List(hardOnly).Battles[0].BattleId, hard);
    MultiListRequest elsewhere;
    // No room is open on stage 1001, since the attempt above was turned down. The list is empty,
    // yet the count still says 2 because it ignores the filter.
    elsewhere.StageIds = std::vector<int>{1001};
    EXPECT_TRUE(List(elsewhere).Battles.empty());
    EXPECT_EQ(List(elsewhere).CurrentRoomCount, 2) << "the count is of every open room";
}

TEST_F(MultiTest, RoomsAreFoundByNumberAndByIdAndTheSessionNamesTheQuests) {
    const int64_t id = _server.OpenRoom(105, 10501, 100);
    const auto byId = Json::Read<MultiBattleResponse>(Get("api/multi/battle?battleId=" + std::to_string(id)).text);
    ASSERT_TRUE(byId.Battle);
    // The room number differs from the battle id and is known only from the room itself, so it is
    // read from the first answer.
    const auto byNumber =
        Json::Read<MultiBattleResponse>(Get("api/multi/room?roomNo=" + std::to_string(byId.Battle->RoomNo)).text);
    ASSERT_TRUE(byNumber.Battle);
    EXPECT_EQ(byNumber.Battle->BattleId, id);
    EXPECT_FALSE(Json::Read<MultiBattleResponse>(Get("api/multi/room?roomNo=1").text).Battle);
    // A number that matches no room and text that is no number are both answered without a battle,
    // not with an error.
    EXPECT_FALSE(Json::Read<MultiBattleResponse>(Get("api/multi/room?roomNo=abc").text).Battle);

    const auto session = Json::Read<MultiSessionResponse>(Get("api/multi/session").text);
    ASSERT_EQ(session.Quests.size(), 3u);
    EXPECT_EQ(session.Quests[1].QuestId, 300);
    EXPECT_TRUE(Json::Read<MultiListResponse>(Get("api/multi/mylist").text).Battles.empty())
        << "the neighbour's room is not the player's";
}

TEST_F(MultiTest, APlayerMayHostThreeRunningRooms) {
    for (int room = 0; room < 3; ++room) {
        // Asked before each room is opened, with 0, 1 and 2 rooms running. With three the answer
        // turns to no.
        EXPECT_TRUE(Json::Read<MultiValidationResponse>(Get("api/multi/validate").text).CanCreate);
        _server.OpenRoom(105, 10501, 100, 1);
    }
    EXPECT_FALSE(Json::Read<MultiValidationResponse>(Get("api/multi/validate").text).CanCreate);
    const auto mine = Json::Read<MultiListResponse>(Get("api/multi/mylist").text);
    EXPECT_EQ(mine.Battles.size(), 3u);
    EXPECT_EQ(mine.Battles[0].Continue, MultiContinueType::None);
}

TEST_F(MultiTest, AFinishedBattlePaysItsPlayersOnceAndTellsTheSameResultAgain) {
    const int64_t id = _server.OpenRoom(105, 10501, 100, 1);
    // The same text is posted three times: while the battle runs, after it is won, and once more.
    // The early refusal must not use up the result.
    const std::string request = Json::Write(MultiResultRequest{id});
    EXPECT_FALSE(Post("api/multi/result", request).succeeded) << "a running battle has no result";
    _server.FinishRoom(id, true);
    const MultiBattleDto won = Json::Read<MultiListResponse>(Get("api/multi/mylist").text).Battles.at(0);
    EXPECT_EQ(won.Continue, MultiContinueType::Fill);
    EXPECT_EQ(won.BattleSeconds, 0) << "a battle won early has no time left";

    const auto first = Json::Read<MultiResultResponse>(Post("api/multi/result", request).text);
    EXPECT_EQ(first.Result, MultiResultType::Win);
    ASSERT_EQ(first.Members.size(), 1u);
    EXPECT_EQ(first.Members[0].UserId, 1);
    EXPECT_EQ(first.Members[0].Rank, 1);
    EXPECT_FALSE(first.Members[0].Party.empty());
    ASSERT_TRUE(first.UserExp);
    EXPECT_EQ(first.UserExp->AfterExp - first.UserExp->BeforeExp, 200);
    // The player's contribution is 0, as FinishRoom ends the battle without any fighting, so the
    // reward that depends on it is missing and two boxes remain.
    ASSERT_EQ(first.ItemBoxes.size(), 2u) << "the clear and the most contribution; none for a contribution of 0";
    EXPECT_EQ(first.ItemBoxes[0].Item->Num, 300);
    EXPECT_EQ(first.ItemBoxes[1].BoxType, MultiItemBoxType::Gold);

    const auto again = Json::Read<MultiResultResponse>(Post("api/multi/result", request).text);
    // Compared as JSON, which covers every field that is sent and not just a chosen few.
    EXPECT_EQ(Json::Write(again), Json::Write(first));
    int gold = 0;
    _server.AsPlayer([&](Server::Call& call) { gold = Server::Player(call).Count(ItemID::Coin(CoinCategory::Gold)); });
    // The first answer gave the new total of gold. A second payment by the repeated request would
    // have raised the stored count above it.
    EXPECT_EQ(gold, first.NewItems.at(0).Num) << "paid once";

    const int64_t lost = _server.OpenRoom(105, 10501, 300, 1);
    _server.FinishRoom(lost, false);
    const auto defeat =
        Json::Read<MultiResultResponse>(Post("api/multi/result", Json::Write(MultiResultRequest{lost})).text);
    EXPECT_EQ(defeat.Result, MultiResultType::Lose);
    EXPECT_TRUE(defeat.ItemBoxes.empty());
    // A defeat still carries the experience, so the result can show the rank, but it begins and
    // ends at the value reached by the win before.
    ASSERT_TRUE(defeat.UserExp) << "the rank as it stands";
    EXPECT_EQ(defeat.UserExp->AfterExp, first.UserExp->AfterExp);
    EXPECT_EQ(defeat.UserExp->BeforeExp, defeat.UserExp->AfterExp);
    EXPECT_EQ(defeat.UserExp->NextExp, first.UserExp->NextExp);
}

TEST_F(MultiTest, TheResultShowsEachPlayersFavouriteAsHeHasIt) {
    constexpr int Favourite = 10005;
    _server.AsPlayer([&](Server::Call& call) {
        const Server::Player player(call);
        // Level, rarity and dress are set to chosen values, so the result must take them from the
        // player's own character.
        player.Profile().favoriteCharacterId = Favourite;
        UserPCDataResponse& character = player.Character(Favourite);
        character.Level = 6;
        character.Rarity = Rarity::SSR;
        character.DressId = 1;
    });
    const int64_t id = _server.OpenRoom(105, 10501, 100, 1);
    _server.FinishRoom(id, true);
    const auto result =
        Json::Read<MultiResultResponse>(Post("api/multi/result", Json::Write(MultiResultRequest{id})).text);
    ASSERT_EQ(result.Members.size(), 1u);
    ASSERT_TRUE(result.Members[0].Chara);
    const MultiCharacterDto& shown = *result.Members[0].Chara;
    EXPECT_EQ(shown.CharaId, Favourite);
    EXPECT_EQ(shown.Level, 6);
    EXPECT_EQ(shown.Rarity, Rarity::SSR);
    EXPECT_EQ(shown.DressId, 1);
    // Makes sure that the shown character comes from the profile. If the favourite also led the
    // party, a result that used the leader would pass as well.
    EXPECT_NE(result.Members[0].Party.at(0).CharaId, Favourite) << "the favourite does not lead the party";
}

TEST_F(MultiTest, ThePlayersRecordsTellWhatEachOfHisRoomsCountedForHim) {
    EXPECT_FALSE(_server.Records().contains("MultiRooms")) << "no room, no record";
    const int64_t mine = _server.OpenRoom(105, 10501, 100, 1);
    _server.OpenRoom(105, 10501, 300);
    // Doubled braces are fmt's way to print single ones, and only the lone pair takes the battle
    // id. The record is compared as text, so the order of its fields matters.
    const std::string running =
        fmt::format(R"({{"rooms":[{{"battleId":{},"result":"None","contribution":0,"totalDamage":0}}]}})", mine);
    EXPECT_EQ(_server.Records().at("MultiRooms"), running) << "the neighbour's room is not the player's";
    // Finishing the room changes its result from None to Win in the same entry and adds no second
    // one.
    _server.FinishRoom(mine, true);
    EXPECT_EQ(_server.Records().at("MultiRooms"),
              fmt::format(R"({{"rooms":[{{"battleId":{},"result":"Win","contribution":0,"totalDamage":0}}]}})", mine));
}

} // namespace
} // namespace Tamsel
