/*
 * Walks a guest through the gem store up to the age question, refuses consent, and checks that the
 * purchase ends there. The store's own buttons are clicked on the way, and the outcome is read
 * from the dialog, the requests sent and the store's cells.
 */
#include "app/main/GameMainManager.h"
#include "engine/ui/controls/Button.h"
#include "outgame/gacha_shop/store/PurchaseItemCell.h"
#include "outgame/gacha_shop/store/PurchaseUI.h"
#include "support/Masters.h"
#include "support/OnlineGameTest.h"
#include "ui/dialog/CommonDialog.h"

namespace Tamsel::Shop {
namespace {

using StoreAgeTest = Testing::OnlineGameTest;

// A player who says he has no consent is told so and buys nothing; the store stays open with its products.
TEST_F(StoreAgeTest, ARefusedAgeCheckBuysNothingAndLeavesTheStoreOpen) {
    StartAsGuest();
    Testing::UsePackedMasters();
    RunToEnd(Main().LoadUserData());
    const Ref<PurchaseUI> store = Make<PurchaseUI>("Store: {use: Store/Store}");
    bool closed = false;
    store->Open([&] { closed = true; });
    StepUntil([&] { return !store->Cells().empty(); });
    StepSeconds(2);
    // A copy of the list, kept to compare with the cells at the end: equal references mean that
    // the products were not rebuilt.
    const std::vector<Ref<ItemCell>> cells = store->Cells();
    cells.front()->Owner().GetComponentInChildren<Engine::Button>()->Click();
    StepSeconds(1);
    // Inactive nodes are skipped, so finding Buy proves that the confirmation is really shown.
    const Ref<Node> buy = store->Owner().FindDescendant("Buy", Engine::Inactive::Skip);
    ASSERT_TRUE(buy) << "the confirmation is open";
    buy->GetComponent<Engine::Button>()->Click();
    Click("I have no consent");
    CommonDialog& told = WaitForDialog();
    EXPECT_EQ(told.Title(), "確認");
    EXPECT_EQ(told.Message(), "キャンセルしました。");
    StepSeconds(2);
    EXPECT_TRUE(RequestedPaths("api/v1/purchase/open").empty()) << "no ticket is opened";
    EXPECT_EQ(store->Cells(), cells) << "the products are not made again";
    EXPECT_FALSE(closed);
}

} // namespace
} // namespace Tamsel::Shop
