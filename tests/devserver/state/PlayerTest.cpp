/*
 * Drives a player's account through the server's HTTP interface: each test logs on, posts requests
 * as JSON, and reads the state back with further requests. Refusals are seen by the outcome's
 * succeeded flag, and what was granted by the decoded answer. State that would be tedious to reach
 * by requests, such as a full gift box or spent materials, is set on the server itself by a
 * function run as the player. Expected numbers build on what a new player is given, so each test
 * starts from its own log-on and the order of its steps matters.
 */
#include "devserver/state/Player.h"
#include "api/records/EquipmentRecords.h"
#include "api/records/GiftRecords.h"
#include "api/records/UserRecords.h"
#include "devserver/core/Call.h"
#include "devserver/state/GiftBox.h"
#include "devserver/state/Inventory.h"
#include "engine/codec/Json.h"
#include "framework/http/HttpTypes.h"
#include "masterdata/enums/ItemCategory.h"
#include "support/ServerTest.h"
#include "userdata/operations/Answers.h"
#include "userdata/records/OwnedRecords.h"

using namespace Tamsel;

namespace {

using ServerPlayerTest = Testing::ServerTest;

TEST_F(ServerPlayerTest, ANewPlayerIsKittedOutAndEquipmentMovesBetweenWearers) {
    LogOn();
    // Fetched anew at each use, so a check sees what the server holds now and not an earlier copy.
    const auto load = [this] { return Json::Read<UserData::UpdatePCsResponse>(Get("api/user/charaandequip").text); };
    // The 0 is the slot, the same one that is read from EquipSlot below.
    const auto wear = [this](int characterId, int64_t uniqueId) {
        return Post("api/equipment/change", Json::Write(EquipChangeRequest{characterId, 0, uniqueId})).succeeded;
    };
    const auto parties = Json::Read<UserData::UserPartyResponse>(Get("api/party/data").text).Partys;
    EXPECT_EQ(parties.size(), 5u);
    // The battle's four are the first party; the next four the second, with the other machina.
    EXPECT_EQ(parties.at(0)->Members, (std::vector<int>{10001, 10002, 10003, 10004}));
    EXPECT_EQ(parties.at(1)->Members, (std::vector<int>{10005, 10006, 10007, 10008}));
    EXPECT_EQ(parties.at(1)->MachinaId, 2);
    ASSERT_EQ(load().PCs.size(), 16u);
    const int64_t shield = load().Equips.at(2)->UniqueID;
    EXPECT_FALSE(wear(10001, shield));
    // The second wearer takes the shield from the first without its being taken off before. The
    // order counts, as && runs from left to right.
    EXPECT_TRUE(wear(10002, shield) && wear(10006, shield));

    // Rowan may carry a shield only in his first stance.
    EXPECT_TRUE(Post("api/character/stancechange", R"({"charaId": 10001, "stanceId": 100011})").succeeded);
    EXPECT_TRUE(wear(10001, shield));
    for (const auto& character : load().PCs) {
        // One shield, one wearer: it has left 10006 for 10001, and the slot of everyone else holds
        // 0.
        EXPECT_EQ((*character->EquipSlot)[0], character->CharaID == 10001 ? shield : 0);
    }
    // Without a stance in the request he leaves the one that allowed the shield, and the shield
    // comes off by itself.
    Post("api/character/stancechange", R"({"charaId": 10001})");
    EXPECT_EQ(load().Equips.at(2)->EquipedCharaID, 0);
}

TEST_F(ServerPlayerTest, ASaleSentAgainIsAnsweredAgainAndPaidOnce) {
    LogOn();
    const auto equipment = [this] {
        return Json::Read<UserData::UpdatePCsResponse>(Get("api/user/charaandequip").text).Equips;
    };
    // A player's list may have no entry for gold, which counts as 0.
    const auto gold = [this] {
        const auto items = Json::Read<UserItemDataListResponse>(Get("api/user/itemdata").text).Items;
        const auto found = std::ranges::find(items, ItemID::Coin(CoinCategory::Gold), &UserItemDataResponse::ItemID);
        return found == items.end() ? 0 : found->Num;
    };
    // Kept from before the sale, since the piece can no longer be looked up once it is sold.
    const std::shared_ptr<UserEquipItem> worn = equipment().at(2);
    const std::shared_ptr<UserEquipItem> locked = equipment().at(1);
    ASSERT_TRUE(Post("api/equipment/change", Json::Write(EquipChangeRequest{10002, 0, worn->UniqueID})).succeeded);
    ASSERT_TRUE(
        Post("api/equipment/updatesalesetting", Json::Write(EquipSaleSettingRequest{locked->UniqueID})).succeeded);
    // The sale setting protects the piece, while the one that is merely worn can be sold below.
    EXPECT_FALSE(Post("api/equipment/sell", Json::Write(EquipItemSellRequest{{locked->UniqueID}})).succeeded);

    const int before = gold();
    const std::string sale = Json::Write(EquipItemSellRequest{{worn->UniqueID}});
    const Testing::HttpOutcome first = Post("api/equipment/sell", sale, {.requestId = "sale"});
    // The same request id makes this a repeat: it gets the first answer word for word, and the
    // gold rises by 400 once, not by 800.
    const Testing::HttpOutcome again = Post("api/equipment/sell", sale, {.requestId = "sale"});
    ASSERT_TRUE(first.succeeded && again.succeeded);
    EXPECT_EQ(again.text, first.text);
    EXPECT_EQ(gold(), before + 400);
    // The answer gives the player's new total, not the price.
    EXPECT_EQ(Json::Read<EquipItemSellResponse>(first.text).GotItems.at(0).Num, before + 400);
    // The same body without that id is a request of its own, and fails because the piece is gone.
    EXPECT_FALSE(Post("api/equipment/sell", sale).succeeded) << "it has been sold";
    EXPECT_EQ(equipment().size(), 4u);
    for (const auto& character : Json::Read<UserData::UpdatePCsResponse>(Get("api/user/charaandequip").text).PCs) {
        // Selling a worn piece also empties its wearer's slot; otherwise he would point to a piece
        // that no longer exists.
        EXPECT_NE((*character->EquipSlot)[0], worn->UniqueID);
    }
}

TEST_F(ServerPlayerTest, ANameMustBeShortAndAnEmblemOwned) {
    LogOn();
    EXPECT_EQ(Json::Read<std::string>(Post("api/user/updatename", R"({"playerName": "Mira"})").text), "Mira");
    // An empty name and one of 14 characters are both refused, where the four of Mira pass.
    for (const char* refused : {R"({"playerName": ""})", R"({"playerName": "Thirteen chars"})"}) {
        EXPECT_FALSE(Post("api/user/updatename", refused).succeeded) << refused;
    }
    // The name in it would be accepted, so it is the emblem that fails the request.
    EXPECT_FALSE(Post("api/user/updateprofile", R"({"playerName": "Mira", "playerEmblemId": 999})").succeeded);
    const auto profile = Json::Read<UserProfileResponse>(
        Post("api/user/updateprofile", R"({"playerName": "Mira", "playerComment": "Hello"})").text);
    EXPECT_EQ(profile.ProfileComment, "Hello");
    EXPECT_EQ(Json::Read<UserStatusResponse>(Get("api/user/status").text).UserComment, "Hello");
}

TEST_F(ServerPlayerTest, GiftsAreReceivedByPageAndEquipmentOnlyWhileThereIsRoom) {
    LogOn();
    _server.AsPlayer([](Server::Call& call) {
        Server::GiftBox& box = Server::GiftBox::Of(call);
        // Emptied first, so that the counts below rest only on the gifts sent here.
        box.waiting.clear();
        for (int i = 0; i < 21; ++i) {
            box.Send(call, {ItemID::Coin(CoinCategory::Gold), 10}, "Coins");
        }
        box.Send(call, {ItemID::Equipment(20001), 1}, "Blade", Server::GiftBox::Keeping::Forever);
        Server::Player(call).Profile().equipItemLimit = 5; // as much as the player has
    });
    const auto page = Json::Read<GiftPageResponse>(Get("api/gift/pagelist/1").text);
    // 21 coins and the blade make 22 gifts, which is one page of 20 and one of 2. The blade was
    // sent last and stands first, so the newest come first.
    EXPECT_EQ(page.PageMax, 2);
    ASSERT_EQ(page.Gifts.size(), 20u);
    // A gift kept forever has the limit -1; the others tell theirs in minutes, 90 days being
    // 129600.
    EXPECT_EQ(page.Gifts[0].Limit, -1);
    EXPECT_EQ(page.Gifts[1].Limit, 90 * 24 * 60);

    const auto opened = Json::Read<GiftOpenResponse>(Post("api/gift/bulkopen", R"({"page": 1})").text);
    EXPECT_EQ(opened.GetItemError, GetItemError::PartiallyFailed);
    // Of the 20 on the page the blade finds no room, with 5 pieces at a limit of 5, and the 19
    // coins go through. One failure does not hold up the rest.
    EXPECT_EQ(opened.OpenItems.size(), 19u);
    // All 19 gifts raise the same item, so it is listed once.
    ASSERT_EQ(opened.UpdatedItems.size(), 1u);
    EXPECT_EQ(opened.PageInfo->PageMax, 1);
    EXPECT_EQ(opened.PageInfo->Gifts.size(), 3u) << "the blade, and the two coins of the second page";
    const auto log = Json::Read<GiftLogPageResponse>(Get("api/gift/giftlog/1").text);
    // Only what was received is logged; the blade still waits in the box.
    ASSERT_EQ(log.GiftLogs.size(), 19u);
    EXPECT_EQ(log.GiftLogs[0].Caption, "Coins");

    _server.AsPlayer([](Server::Call& call) { Server::Player(call).Profile().equipItemLimit = 100; });
    // The id comes from the page read before the bulk opening and still holds, as the blade never
    // left the box.
    const std::string blade = Json::Write(GiftOpenRequest{page.Gifts[0].UniqueID});
    EXPECT_EQ(Json::Read<GiftOpenResponse>(Post("api/gift/open", blade).text).Equips.size(), 1u);
    EXPECT_FALSE(Post("api/gift/open", blade).succeeded) << "it has been received";
    EXPECT_EQ(Json::Read<GiftPageResponse>(Get("api/gift/pagelist/1").text).Gifts.size(), 2u);
}

TEST_F(ServerPlayerTest, EquipmentGrowsWithinItsCapForItsPrice) {
    LogOn();
    const int64_t blade =
        Json::Read<UserData::UpdatePCsResponse>(Get("api/user/charaandequip").text).Equips.at(0)->UniqueID;
    const auto levelTo = [&](int level) {
        return Post("api/equipment/levelup", Json::Write(EquipEnhanceRequest{blade, static_cast<uint8_t>(level)}));
    };
    const auto breakLimit = [&] {
        return Post("api/equipment/limitbreak", Json::Write(EquipLimitBreakRequest{blade}));
    };

    // The piece starts at level 1. Each step costs 100 times the level it leaves, so reaching 5
    // takes 1000 of the 20000 coins.
    const auto grown = Json::Read<EquipEnhanceResponse>(levelTo(5).text);
    EXPECT_EQ(grown.EquipItem->Level, 5);
    EXPECT_GT(grown.EquipItem->Atk, 30);
    ASSERT_EQ(grown.Items.size(), 1u);
    EXPECT_EQ(grown.Items[0].Num, 20000 - (100 + 200 + 300 + 400));
    EXPECT_FALSE(levelTo(5).succeeded) << "no higher";
    EXPECT_FALSE(levelTo(11).succeeded) << "above the cap of 10";
    const auto broken = Json::Read<EquipLimitBreakResponse>(breakLimit().text);
    EXPECT_EQ(broken.EquipItem->LimitBreak, 2) << "from the first tier, which a piece is given with";
    EXPECT_EQ(broken.Items.size(), 2u) << "coins and materials";
    // Above the old cap of 10, so the break has raised it.
    EXPECT_TRUE(levelTo(15).succeeded);

    const ItemID materials = ItemID::GrowthItem(3003);
    _server.AsPlayer([&](Server::Call& call) {
        Server::Inventory& inventory = call.Mine<Server::Inventory>();
        // Spends all there are, so that only the materials can be missing in the next attempt.
        inventory.Spend(materials, inventory.Count(materials));
    });
    EXPECT_FALSE(breakLimit().succeeded) << "without the materials";
    _server.AsPlayer([&](Server::Call& call) {
        call.Mine<Server::Inventory>().Add(materials, 10);
        // Coins are topped up as well, so that the levels up to 25 do not fail for their price.
        call.Mine<Server::Inventory>().Add(ItemID::Coin(CoinCategory::Gold), 50000);
    });
    EXPECT_TRUE(breakLimit().succeeded);
    EXPECT_TRUE(levelTo(25).succeeded);
    // Two breaks have led from the first tier to the third, which is the last.
    EXPECT_FALSE(breakLimit().succeeded) << "every limit is broken";
}

} // namespace
