/*
 * Checks three small parts of windows: the price display, the links that lead to where an item is
 * found, and the reward list. Each test builds or opens its part, then reads what is shown or
 * presses a button.
 */
#include "api/records/OwnedItemRecords.h"
#include "app/main/GameMainManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "support/Masters.h"
#include "support/WindowTest.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/windows/RewardWindow.h"
#include "ui/windows/units/CmnAcquisitionLinks.h"
#include "ui/windows/units/CmnItemPriceDisp.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;

class ItemUnits : public Testing::WindowTest {
protected:
    /// "id xcount" for each icon that is shown.
    std::vector<std::string> Icons() {
        // The step lets the last change reach the icons before they are read.
        Step();
        std::vector<std::string> shown;
        for (const Ref<UIItemIcon>& icon : Scenes::FindComponents<UIItemIcon>()) {
            const Ref<Text> count = icon->Owner().FindDescendant("Count")->GetComponent<Text>();
            shown.push_back(fmt::format("{} {}", icon->ItemID()->ID(), count->GetText()));
        }
        return shown;
    }
};

TEST_F(ItemUnits, PricesAreTotalledApartAndStartAfreshAfterAClear) {
    // The last two would be one key if category and id were packed into one number.
    Testing::UseMasters(R"(
ItemMaster: {CategoryId: GrowthItem, ItemId: 1, PriceId: 5}
ItemPriceMaster:
  PriceId: 5
  columns: [Id, ExchangeCategory, ExchangeId, ExchangeNum]
  rows: [[1, GrowthItem, 2, 2], [2, Coin, 2001, 100], [3, GrowthItem, 7, 3], [4, ConsumptionItem, 10007, 4]]
)");
    const auto price = Make<CmnItemPriceDisp>("Price: {use: Windows/Units/Price}");
    // One display is reused for quantities 1, 3 and 2, and just the last may count: 100 x 2 is 200
    // coins, 3 x 2 is 6, 2 x 2 is 4 and 4 x 2 is 8. Without the Clear the earlier rounds would be
    // added in.
    for (const int quantity : {1, 3, 2}) {
        price->Clear();
        price->AddPrice(ItemID::GrowthItem(1), quantity);
        price->Apply();
    }
    EXPECT_THAT(Icons(), ElementsAre("2001 x200", "7 x6", "2 x4", "10007 x8"));

    // Measured while four icons are shown. Item 99 has no master row and so no price, which must
    // shrink the display as well as empty it.
    const float fullHeight = price->Owner().Size().y;
    price->Clear();
    price->SetPrices({ItemID::GrowthItem(99)}, false);
    price->Apply();
    EXPECT_THAT(Icons(), testing::IsEmpty());
    EXPECT_LT(price->Owner().Size().y, fullHeight);
}

TEST_F(ItemUnits, ALinkShowsItsPlaceAndReportsItsRow) {
    const auto links = Make<CmnAcquisitionLinks>("Links: {use: Windows/Units/Links}");
    const Row<ItemLinkMaster> row = std::make_shared<ItemLinkMaster>(ItemLinkMaster{.Path = "Formation", .Kind = 2});
    Row<ItemLinkMaster> chosen;
    links->OnSelected = [&](Row<ItemLinkMaster> link) { chosen = link; };
    links->Add(row);
    EXPECT_TRUE(Shows("Formation") && Shows("Buy"));
    Click("Go");
    // The callback must hand back the row that was added.
    EXPECT_EQ(chosen, row);
}

TEST_F(ItemUnits, ARewardListLeavesOutWhatWasNotReceived) {
    // The coin entry has a count of 0, so just the gem gets an icon.
    const std::vector<UserItemDataResponse> rewards = {{{ItemCategory::Coin, 2001}, 0}, {{ItemCategory::Gem, 1002}, 1}};
    Main().StartRoutine(Main().RewardWnd()->OpenRewardList("Gifts", rewards, false, RewardWindow::Size::S));
    EXPECT_THAT(Icons(), ElementsAre("1002 x1"));
}

} // namespace
} // namespace Tamsel
