/*
 * Checks three shop rules by calling them straight on their classes with plain values: how many of
 * a product may be chosen, whether a shop's end is shown, and which voice cue belongs to a moment.
 * No scene or network is started for them. A small helper builds the products for the first rule,
 * filling a master row and the server's part by hand and passing no shop UI.
 */
#include "api/records/ShopRecords.h"
#include "outgame/gacha_shop/shop/ShopConfirmContents.h"
#include "outgame/gacha_shop/shop/ShopListContents.h"
#include "outgame/gacha_shop/shop/ShopScene.h"

#include <gtest/gtest.h>

namespace Tamsel::Shop {
namespace {

using namespace testing;

ShopItemParam Product(ShopItemLimitType limit, int limitNum, int remain, int price) {
    auto row = std::make_shared<ShopItemMaster>();
    row->LimitType = limit;
    row->LimitNum = limitNum;
    row->Price = price;
    return ShopItemParam(nullptr, row, ShopResponseProductData{.RemainNum = remain});
}

TEST(ShopRulesTest, AtMostWhatThePaymentAndTheLimitAllow) {
    using enum ShopItemLimitType;
    // The smaller bound wins. 500 owned at a price of 200 pays for 2, below the 3 remaining; 100
    // owned at 1 would pay for 100, but only 1 remains. For Infinit the remaining count of 0 is
    // ignored, so 55 at 10 gives 5.
    const struct {
        ShopItemParam product;
        int owned;
        int most;
    } cases[] = {
        {Product(Infinit, 0, 0, 1), 5000, ShopConfirmContents::MostWithoutLimit},
        {Product(Infinit, 5, 0, 10), 55, 5}, // no limit whatever the row holds
        {Product(Limited, 3, 1, 1), 100, 1},
        {Product(Limited, 3, 0, 1), 100, 0},
        {Product(Daily, 3, 3, 200), 500, 2},
        {Product(Monthly, 3, 3, 0), 500, 0}, // a price of 0 gives none
    };
    for (const auto& [product, owned, most] : cases) {
        EXPECT_EQ(ShopConfirmContents::SelectableMax(product, owned), most) << owned;
    }
    EXPECT_EQ(Product(Infinit, 5, 0, 1).LimitNum(), 0);
    EXPECT_EQ(Product(Limited, 3, 0, 1).LimitNum(), 3);
}

TEST(ShopRulesTest, AShopsEndShowsOnlyWithinAYear) {
    const DateTime now = DateTime::FromUnixSeconds(1'800'000'000);
    const auto at = [&](double days) {
        // Ticks are 100 nanoseconds long, so dividing by 10,000,000 gives the Unix seconds that
        // ShowsEnd takes.
        return (now.AddDays(days) - DateTime::FromUnixSeconds(0)).Ticks() / 10'000'000;
    };
    EXPECT_TRUE(ShopListNode::ShowsEnd(at(3), now));
    EXPECT_TRUE(ShopListNode::ShowsEnd(at(364.5), now));
    EXPECT_FALSE(ShopListNode::ShowsEnd(at(365.5), now)) << "364 whole days at most";
    EXPECT_FALSE(ShopListNode::ShowsEnd(at(366), now));
    EXPECT_FALSE(ShopListNode::ShowsEnd(-5, now));
    // The end is a moment counted from 1970, not a span from now: this one still lies over 15,000
    // days ahead.
    EXPECT_FALSE(ShopListNode::ShowsEnd(3'153'600'000, now));
}

TEST(ShopRulesTest, EachMomentHasItsVoice) {
    using enum StaffVoicePattern;
    const std::pair<StaffVoicePattern, const char*> cases[] = {
        {Morning, "V201"},      {Daytime, "V202"},     {Night, "V203"}, {Leave, "V204"},
        {TapStaff, "V204_tap"}, {ReceiveItem, "V205"}, {None, "V204"}};
    for (const auto& [pattern, cue] : cases) {
        EXPECT_EQ(ShopScene::VoiceCue(pattern), cue) << EnumToString(pattern);
    }
}

} // namespace
} // namespace Tamsel::Shop
