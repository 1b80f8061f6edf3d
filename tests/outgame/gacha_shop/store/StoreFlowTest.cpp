#include "app/main/GameMainManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/gacha_shop/store/PurchaseItemCell.h"
#include "outgame/gacha_shop/store/PurchaseUI.h"
#include "platform/store/Store.h"
#include "support/Masters.h"
#include "support/OnlineGameTest.h"
#include "ui/dialog/CommonDialog.h"
#include "userdata/UserData.h"

namespace Tamsel::Shop {
namespace {

/// The gem store over a guest's game, against the development server and the phone's store stand-in.
class StoreFlowTest : public Testing::OnlineGameTest {
protected:
    Ref<PurchaseUI> OpenStore() {
        StartAsGuest();
        Testing::UsePackedMasters();
        RunToEnd(Main().LoadUserData());
        const Ref<PurchaseUI> store = Make<PurchaseUI>("Store: {use: Store/Store}");
        store->Open([this] { closed = true; });
        StepUntil([&] { return !store->Cells().empty(); });
        StepSeconds(2);
        return store;
    }

    /// Taps a product, buys it in the confirmation and answers the age question.
    void Buy(const Ref<PurchaseUI>& store, int cell, const std::string& answer) {
        store->Cells().at(cell)->Owner().GetComponentInChildren<Engine::Button>()->Click();
        StepSeconds(1);
        const Ref<Node> buy = store->Owner().FindDescendant("Buy", Engine::Inactive::Skip);
        ASSERT_TRUE(buy) << "the confirmation is open";
        buy->GetComponent<Engine::Button>()->Click();
        Click(answer);
    }

    bool closed = false;
};

// A player who says he has no consent is told so and buys nothing; the store stays open with its products.
TEST_F(StoreFlowTest, ARefusedAgeCheckBuysNothingAndLeavesTheStoreOpen) {
    const Ref<PurchaseUI> store = OpenStore();
    const std::vector<Ref<ItemCell>> cells = store->Cells();
    Buy(store, 0, "I have no consent");
    CommonDialog& told = WaitForDialog();
    EXPECT_EQ(told.Title(), "確認");
    EXPECT_EQ(told.Message(), "キャンセルしました。");
    StepSeconds(2);
    EXPECT_TRUE(RequestedPaths("api/v1/purchase/open").empty()) << "no ticket is opened";
    EXPECT_EQ(store->Cells(), cells) << "the products are not made again";
    EXPECT_FALSE(closed);
}

// A purchase shows its balance afterwards, and a cancel in the phone's store is told and brings the products back.
TEST_F(StoreFlowTest, APurchaseRefreshesTheBalanceAndACancelReopensTheStore) {
    const Ref<PurchaseUI> store = OpenStore();
    const auto balance = [&] {
        const auto text = [&](const char* part) {
            return store->Owner()
                .FindDescendant(part)
                ->FindDescendant("Count")
                ->GetComponent<Engine::Text>()
                ->PlainText();
        };
        return std::vector{text("Total"), text("Paid"), text("Free")};
    };
    const auto held = [] {
        const auto& user = *Main().UserData();
        return std::vector{std::to_string(user.ChargesGem() + user.FreeGem()), std::to_string(user.ChargesGem()),
                           std::to_string(user.FreeGem())};
    };
    EXPECT_EQ(balance(), held());
    const std::vector<std::string> before = held();
    const std::vector<Ref<ItemCell>> offered = store->Cells();

    Buy(store, 1, "I am of age, or have consent");
    CommonDialog& bought = WaitForDialog();
    EXPECT_EQ(bought.Title(), "購入完了");
    // The balance is asked for again once the purchase is told; its answer comes when the server has written it.
    StepUntil([&] { return held() != before; });
    EXPECT_EQ(balance(), held());
    AnswerDialog(CommonDialog::Accepted);
    StepUntil([&] { return store->Cells() != offered; });
    StepSeconds(2);

    const std::vector<Ref<ItemCell>> cells = store->Cells();
    Platform::Store::Circumstances::Current().nextPurchaseFailure = Platform::Store::PurchaseFailure::UserCancelled;
    Buy(store, 1, "I am of age, or have consent");
    CommonDialog& failed = WaitForDialog();
    EXPECT_EQ(failed.Title(), "購入失敗");
    EXPECT_EQ(failed.Message(), "購入をキャンセルしました。");
    AnswerDialog(CommonDialog::Accepted);
    StepUntil([&] { return !store->Cells().empty() && store->Cells() != cells; });
    StepSeconds(1);
    EXPECT_NE(store->Cells(), cells) << "the products are made again";
    EXPECT_EQ(store->Cells().size(), cells.size()) << "in place of the old ones";
}

} // namespace
} // namespace Tamsel::Shop
