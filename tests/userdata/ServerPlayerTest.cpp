/*
 * Checks the server's own rules for a new player's kit by calling its interface directly, without
 * the client's models. After the log-on, each look at characters and equipment is a fresh request,
 * so it shows what the server has stored.
 */
#include "engine/codec/Json.h"
#include "support/ServerTest.h"
#include "userdata/operations/Answers.h"

using namespace Tamsel;

namespace {

using ServerPlayerTest = Testing::ServerTest;

TEST_F(ServerPlayerTest, ANewPlayerIsKittedOutAndEquipmentMovesBetweenWearers) {
    LogOn();
    const auto load = [this] { return Json::Read<UserData::UpdatePCsResponse>(Get("api/user/charaandequip").text); };
    const auto wear = [this](int characterId, int64_t uniqueId) {
        return Post("api/equipment/change", Json::Write(EquipChangeRequest{characterId, 0, uniqueId})).succeeded;
    };
    EXPECT_EQ(Json::Read<UserData::UserPartyResponse>(Get("api/party/data").text).Partys.at(4)->PartyIndex, 4);
    ASSERT_EQ(load().PCs.size(), 6u);
    const int64_t shield = load().Equips.at(2)->UniqueID;
    EXPECT_FALSE(wear(10001, shield));
    // Both requests succeed, the second by taking the shield from 10002.
    EXPECT_TRUE(wear(10002, shield) && wear(10006, shield));

    // Rowan may carry a shield only in his first stance.
    EXPECT_TRUE(Post("api/character/stancechange", R"({"charaId": 10001, "stanceId": 100011})").succeeded);
    EXPECT_TRUE(wear(10001, shield));
    for (const auto& character : load().PCs) {
        EXPECT_EQ((*character->EquipSlot)[0], character->CharaID == 10001 ? shield : 0);
    }
    // Without a stance id the stance is taken off, and the shield it allowed goes with it.
    Post("api/character/stancechange", R"({"charaId": 10001})");
    EXPECT_EQ(load().Equips.at(2)->EquipedCharaID, 0);
}

} // namespace
