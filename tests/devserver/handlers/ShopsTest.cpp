/*
 * Buys from the exchange shops over HTTP and checks limits, payment and delivery. Purchases and
 * product lists go through the requests, while the player's souls, equipment limit and gift box
 * are read or set directly in the server's state. The purchases in a test share one purse and one
 * stock, so their order decides the sums.
 */
#include "api/records/ShopRecords.h"
#include "devserver/core/Call.h"
#include "devserver/state/GiftBox.h"
#include "devserver/state/Inventory.h"
#include "devserver/state/Player.h"
#include "engine/codec/Json.h"
#include "framework/http/ErrorResult.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/ResultCode.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

using namespace testing;
using Testing::HttpOutcome;

class ShopServerTest : public Testing::ServerTest {
protected:
    ShopServerTest() { LogOn(); }

    ShopResponse Products(int shopId) {
        return Json::Read<ShopResponse>(Get("api/shop/product/" + std::to_string(shopId)).text);
    }

    // Tab and product are narrowed to 8 and 16 bits to fit the request, so larger numbers would
    // wrap; the count is sent as it is.
    HttpOutcome Buy(int shopId, int tabId, int productId, int count) {
        return Post("api/shop/buy", Json::Write(ShopBuyRequest{shopId, static_cast<uint8_t>(tabId),
                                                               static_cast<int16_t>(productId), count}));
    }

    // Reads the inventory itself rather than an answer, so a charge shows whatever the shop
    // reports.
    int Souls() {
        int souls = 0;
        _server.AsPlayer([&](Server::Call& call) {
            souls = call.Mine<Server::Inventory>().Count(ItemID::Coin(CoinCategory::Soul));
        });
        return souls;
    }

    // Gives -1 for a product that is not listed, which keeps it apart from 0, a listed product
    // that is sold out.
    static int RemainOf(const ShopResponse& shop, int tabId, int productId) {
        for (const ShopResponseProductData& product : shop.Prodacts) {
            if (product.TabId == tabId && product.ProductId == productId) {
                return product.RemainNum;
            }
        }
        return -1;
    }
};

// Two pieces of product 2 cost 400 of the 500 souls, and two of product 1 the last 100. The
// balance of 100 after the first purchase also shows that the three refusals before it charged
// nothing. Product 1 has to come last, because it empties the purse.
TEST_F(ShopServerTest, ALimitedProductIsSoldWithinItsLimitAndChargedInTheTabsItem) {
    const auto shops = Json::Read<std::vector<ShopInfo>>(Get("api/shop/list").text);
    // The two exchange shops come first; an event's shop may stand after them.
    ASSERT_GE(shops.size(), 2U);
    EXPECT_EQ(shops[0].ShopId, 1);
    EXPECT_EQ(shops[1].ShopId, 2);
    EXPECT_EQ(RemainOf(Products(2), 0, 2), 2);

    // What a new player is given.
    constexpr int souls = 500;
    const HttpOutcome tooMany = Buy(2, 0, 2, 3);
    EXPECT_FALSE(tooMany.succeeded) << "more than are left";
    // Checks the reason as well as the refusal: asking for 3 with 2 left must give the result code
    // for the limit.
    EXPECT_TRUE(KestroFW::ErrorResult::HasError(tooMany.text, static_cast<int>(ResultCode::YouCannotBuyAnyMore)))
        << tooMany.text;
    EXPECT_FALSE(Buy(2, 0, 2, 0).succeeded) << "none at all";
    EXPECT_FALSE(Buy(2, 0, 99, 1).succeeded) << "a product that is not there";

    const HttpOutcome bought = Buy(2, 0, 2, 2);
    ASSERT_TRUE(bought.succeeded) << bought.text;
    const auto answer = Json::Read<ShopBuyResponse>(bought.text);
    ASSERT_TRUE(answer.ChangeProduct);
    EXPECT_EQ(answer.ChangeProduct->RemainNum, 0);
    ASSERT_EQ(answer.Buys.size(), 1U);
    EXPECT_EQ(answer.Buys[0].Num, 2);
    EXPECT_EQ(Souls(), souls - 400);
    EXPECT_EQ(RemainOf(Products(2), 0, 2), 0);
    EXPECT_FALSE(Buy(2, 0, 2, 1).succeeded) << "sold out";

    // Without a limit the count is the payment's alone.
    EXPECT_TRUE(Buy(2, 0, 1, 2).succeeded);
    EXPECT_EQ(Souls(), souls - 500);
    EXPECT_FALSE(Buy(2, 0, 1, 1).succeeded) << "nothing left to pay with";
}

TEST_F(ShopServerTest, EquipmentBeyondThePlayersRoomGoesToTheGiftBox) {
    ASSERT_TRUE(Buy(2, 0, 1, 1).succeeded) << "the player's records exist";
    _server.AsPlayer([](Server::Call& call) {
        Server::Player player(call);
        // Setting the limit to the number of pieces already owned leaves no room, so the next
        // piece bought cannot go to the player's equipment.
        player.Profile().equipItemLimit = static_cast<int16_t>(player.Owned().equipment.size());
    });
    const HttpOutcome bought = Buy(1, 0, 3, 1);
    ASSERT_TRUE(bought.succeeded) << bought.text;
    const auto answer = Json::Read<ShopBuyResponse>(bought.text);
    EXPECT_TRUE(answer.SendGift);
    EXPECT_TRUE(answer.Equips.empty());
    _server.AsPlayer([](Server::Call& call) {
        const auto& waiting = Server::GiftBox::Of(call).waiting;
        // The box must hold something before `front()` is called. A failed assertion here leaves
        // only the lambda, not the whole test.
        ASSERT_THAT(waiting, Not(IsEmpty()));
        // The cast compares the item's id alone, leaving aside whatever else the gift's entry
        // holds.
        EXPECT_EQ(static_cast<const ItemID&>(waiting.front().item), ItemID::Equipment(20005));
    });
}

} // namespace
} // namespace Tamsel
