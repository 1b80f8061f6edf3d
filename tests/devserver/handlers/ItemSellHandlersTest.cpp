/*
 * Sells items through the server and compares the counts before and after. The refused sales come
 * first, and since the final sums are still taken from the first list, they also show that a
 * refusal changes nothing.
 */
#include "api/records/EquipmentRecords.h"
#include "api/records/OwnedItemRecords.h"
#include "engine/codec/Json.h"
#include "masterdata/enums/ItemCategory.h"
#include "support/ServerTest.h"

#include <algorithm>

namespace Tamsel {
namespace {

const ItemID Crystal = ItemID::GrowthItem(3001);

using ItemSaleServerTest = Testing::ServerTest;

TEST_F(ItemSaleServerTest, PaysForWhatIsOwnedAndRefusesTheRest) {
    LogOn();
    ASSERT_TRUE(Get("api/user/charaandequip").succeeded);
    const auto countIn = [](const auto& items, const ItemID& item) {
        // The result is read without a check for the end, so the item must be in the list passed
        // in.
        return std::ranges::find(items, item, [](const auto& entry) { return ItemID(entry.ItemID); })->Num;
    };
    const auto sell = [this](const ItemID& item, int count) {
        return Post("api/item/sell", Json::Write(ItemSellRequest{{{count, item}}}));
    };
    const ItemID Gold = ItemID::Coin(CoinCategory::Gold);
    const auto before = Json::Read<UserItemDataListResponse>(Get("api/user/itemdata").text).Items;

    EXPECT_FALSE(sell(Crystal, countIn(before, Crystal) + 1).succeeded);
    EXPECT_FALSE(sell(Crystal, -1).succeeded);
    EXPECT_FALSE(sell(Gold, 1).succeeded);
    const auto after = Json::Read<ItemSellResponse>(sell(Crystal, 2).text).GotItems;
    EXPECT_EQ(countIn(after, Crystal), countIn(before, Crystal) - 2);
    // Two crystals bring 100 gold, so one is worth 50.
    EXPECT_EQ(countIn(after, Gold), countIn(before, Gold) + 100);
}

} // namespace
} // namespace Tamsel
