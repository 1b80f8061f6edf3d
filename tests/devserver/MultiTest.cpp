/*
 * Exercises the multiplayer room endpoints over HTTP as a logged-on player. Rooms are opened
 * directly on the server, and the JSON answers are then read back and compared with them. A room
 * opened without a fourth argument belongs to someone else, while passing 1 makes it the player's
 * own, which decides what "mylist" and "validate" answer.
 */
#include "api/records/MultiRecords.h"
#include "engine/codec/Json.h"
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
    const int64_t easy = _server.OpenRoom(105, 10501, 100);
    const int64_t hard = _server.OpenRoom(105, 10501, 300);
    // A refused opening returns 0 instead of an id, and the count of 2 below shows that it leaves
    // no room behind.
    EXPECT_EQ(_server.OpenRoom(10, 1001, 100101), 0) << "a story quest is fought alone";

    const MultiListResponse all = List({});
    EXPECT_EQ(all.CurrentRoomCount, 2);
    ASSERT_EQ(all.Battles.size(), 2u);
    EXPECT_EQ(all.Battles[0].BattleId, easy);
    EXPECT_EQ(all.Battles[0].Percentage, 100);
    EXPECT_FLOAT_EQ(all.Battles[0].GageRatio, 3);
    EXPECT_EQ(all.Battles[0].MemberCount, 1);
    EXPECT_EQ(all.Battles[0].BattleSeconds, 30 * 60);

    MultiListRequest hardOnly;
    // A filter left unset lets every room through, as the empty request above showed; a set one
    // keeps only rooms whose value is in its list.
    hardOnly.QuestIds = std::vector<int>{300};
    ASSERT_EQ(List(hardOnly).Battles.size(), 1u);
    EXPECT_EQ(List(hardOnly).Battles[0].BattleId, hard);
    MultiListRequest elsewhere;
    elsewhere.StageIds = std::vector<int>{1001};
    EXPECT_TRUE(List(elsewhere).Battles.empty());
    EXPECT_EQ(List(elsewhere).CurrentRoomCount, 2) << "the count is of every open room";
}

TEST_F(MultiTest, RoomsAreFoundByNumberAndByIdAndTheSessionNamesTheQuests) {
    const int64_t id = _server.OpenRoom(105, 10501, 100);
    const auto byId = Json::Read<MultiBattleResponse>(Get("api/multi/battle?battleId=" + std::to_string(id)).text);
    // Asserted rather than expected, because the next request dereferences it for the room number.
    ASSERT_TRUE(byId.Battle);
    const auto byNumber =
        Json::Read<MultiBattleResponse>(Get("api/multi/room?roomNo=" + std::to_string(byId.Battle->RoomNo)).text);
    ASSERT_TRUE(byNumber.Battle);
    EXPECT_EQ(byNumber.Battle->BattleId, id);
    // An unknown number and one that doesn't parse both give a readable answer without a battle.
    EXPECT_FALSE(Json::Read<MultiBattleResponse>(Get("api/multi/room?roomNo=1").text).Battle);
    EXPECT_FALSE(Json::Read<MultiBattleResponse>(Get("api/multi/room?roomNo=abc").text).Battle);

    const auto session = Json::Read<MultiSessionResponse>(Get("api/multi/session").text);
    ASSERT_EQ(session.Quests.size(), 2u);
    // Quest 300 is named although this test opened a room for quest 100 only.
    EXPECT_EQ(session.Quests[1].QuestId, 300);
    EXPECT_TRUE(Json::Read<MultiListResponse>(Get("api/multi/mylist").text).Battles.empty())
        << "the neighbour's room is not the player's";
}

TEST_F(MultiTest, APlayerMayHostThreeRunningRooms) {
    for (int room = 0; room < 3; ++room) {
        // Asked with 0, 1 and 2 rooms running, so the third may still be created; the check after
        // the loop sees 3.
        EXPECT_TRUE(Json::Read<MultiValidationResponse>(Get("api/multi/validate").text).CanCreate);
        _server.OpenRoom(105, 10501, 100, 1);
    }
    EXPECT_FALSE(Json::Read<MultiValidationResponse>(Get("api/multi/validate").text).CanCreate);
    const auto mine = Json::Read<MultiListResponse>(Get("api/multi/mylist").text);
    EXPECT_EQ(mine.Battles.size(), 3u);
    EXPECT_EQ(mine.Battles[0].Continue, MultiContinueType::None);
}

} // namespace
} // namespace Tamsel
