/*
 * Drives the item shop at two levels. The first fixture builds a ShopUI from a small layout and
 * hands it responses directly, to check tabs, products, the gem button and the lock during
 * building. The second enters the real shop scene with scripted server answers, then checks
 * returning from an overlaid screen, the confirmation window and the staff's tap motion. In both,
 * time moves only when a test steps it, so a result is read after enough steps for the building or
 * the scene change to finish.
 */
#include "outgame/gacha_shop/shop/ShopUI.h"
#include "app/scene/SceneID.h"
#include "support/ScriptedNetwork.h"

#include "app/scene/GameSceneManager.h"
#include "app/time/LoginTimeChecker.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/shop/ShopMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/gacha_shop/shop/ShopConfirmContents.h"
#include "outgame/gacha_shop/shop/ShopItemList.h"
#include "outgame/gacha_shop/shop/ShopItemNode.h"
#include "outgame/gacha_shop/shop/ShopStaffUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/common/HomeCommonHeader.h"
#include "support/PlayerTest.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/buttons/groups/UIRadioButtonObj.h"
#include "userdata/UserData.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Shop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ShopUITest : public Testing::PlayerTest {
protected:
    ShopUITest() {
        LoadPlayer();
        // The ShopUI entry ties its fields to nodes by name, such as _itemList to List and
        // _addGemButton to Gem/Add, so a node renamed below must be renamed there too. The Tab
        // node is inactive because it serves as the prefab for the tab buttons.
        ui = Make<ShopUI>(R"(
Counter:
  use: Common/Screen
  children:
    Shop:
      ShopUI: {_itemList: List, _radioBtn: Tabs, _paymentItem: {icon: Icon}, PaymentDisps: {Name: Name, Havs: Count}, _addGemButton: Gem/Add}
      children:
        Tabs: {UIRadioButtonObj: {btnPrefab: Tab, anchor: .}, children: {Tab: {use: Shop/Tab, active: false}}}
        Icon: {image: ~}
        Name: {text: ""}
        Count: {text: ""}
        Gem: {children: {Add: {use: Common/IconButton, icon: add}}}
        List: {column: 4, ShopItemList: {nodePrefab: Shop/ItemRow, content: .}}
)");
        Step();
    }

    // Counts by ActiveInHierarchy, so neither the inactive prefab nor a button under a hidden
    // parent adds to the result.
    int ShownTabs() const {
        int shown = 0;
        const Ref<Node> tabs = ui->Owner().GetComponentInChildren<UIRadioButtonObj>()->Owner();
        for (const Ref<UIButtonObj>& tab : tabs->GetComponentsInChildren<UIButtonObj>()) {
            shown += tab->Owner().ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    Ref<ShopUI> ui;
};

TEST_F(ShopUITest, WhatTheTablesLackIsLeftOutAndAShopWithoutProductsShowsNothing) {
    auto shop = std::make_shared<ShopResponse>();
    shop->ShopId = 2;
    // Only the first and last entries have both a product row and a tab row. Product 77 is missing
    // from the products and tab 5 from the tabs, which leaves tabs 0 and 1 with one product each.
    // The opening tab asked for below, 7, is not among them either.
    shop->Prodacts = std::vector<ShopResponseProductData>{{.TabId = 0, .ProductId = 1},
                                                          {.TabId = 0, .ProductId = 77},
                                                          {.TabId = 5, .ProductId = 1},
                                                          {.TabId = 1, .ProductId = 11, .RemainNum = 5}};
    ui->Init(shop, 7);
    StepSeconds(1);
    EXPECT_EQ(ShownTabs(), 2) << "the tab without a row has no button";
    EXPECT_EQ(ui->CurrentTab(), 0) << "an absent tab opens the lowest";
    EXPECT_EQ(ui->ItemList()->Nodes().size(), 1U) << "the product without a row is left out";

    ui->Open(1);
    StepSeconds(1);
    ASSERT_EQ(ui->ItemList()->Nodes().size(), 1U);
    EXPECT_EQ(ui->ItemList()->Nodes()[0]->Param()->Id(), 11);

    // A second Init on the same UI must also clear what the first one built. With no tab to build,
    // the lock still has to be released, or later taps would be ignored.
    ui->Init(std::make_shared<ShopResponse>(ShopResponse{.ShopId = 2}), 0);
    StepSeconds(1);
    EXPECT_EQ(ShownTabs(), 0);
    EXPECT_TRUE(ui->ItemList()->Nodes().empty());
    EXPECT_FALSE(ui->Lock());
}

// The add-gem button stands beside a gem tab's balance alone.
TEST_F(ShopUITest, OnlyAGemTabOffersMoreGems) {
    auto shop = std::make_shared<ShopResponse>();
    shop->ShopId = 1;
    shop->Prodacts = std::vector<ShopResponseProductData>{{.TabId = 0, .ProductId = 1}, {.TabId = 1, .ProductId = 11}};
    ui->Init(shop, 0);
    StepSeconds(1);
    // This lookup must reach inactive nodes, since Gem is expected to be switched off at this
    // point. The parent Gem is what gets switched, not the Add button that the layout binds.
    const Ref<Node> gem = ui->Owner().FindDescendant("Gem");
    ASSERT_TRUE(gem);
    EXPECT_FALSE(gem->ActiveSelf()) << "the goods are paid in gold";
    ui->Open(1);
    StepSeconds(1);
    EXPECT_TRUE(gem->ActiveSelf());
}

// While a tab is being built the tabs take no click.
TEST_F(ShopUITest, ATabClickWhileATabIsBuiltIsIgnored) {
    auto shop = std::make_shared<ShopResponse>();
    shop->ShopId = 1;
    shop->Prodacts = std::vector<ShopResponseProductData>{{.TabId = 0, .ProductId = 1}, {.TabId = 1, .ProductId = 11}};
    ui->Init(shop, 0);
    // No step may come between Init and this check: the lock is held only while the tab is being
    // built, and the click below has to fall within that time.
    ASSERT_TRUE(ui->Lock()) << "the payment's picture is still on its way";
    std::vector<Ref<Engine::Button>> tabs;
    for (const Ref<UIButtonObj>& tab : ui->Owner().GetComponentsInChildren<UIButtonObj>()) {
        tabs.push_back(tab->Owner().GetComponentInChildren<Engine::Button>());
    }
    // With two buttons at least, the last one is not that of tab 0, which is already open. The
    // same button is clicked twice, so only the lock can explain the different outcomes.
    ASSERT_GE(tabs.size(), 2U);
    tabs.back()->Click();
    StepSeconds(1);
    EXPECT_EQ(ui->CurrentTab(), 0);
    tabs.back()->Click();
    StepSeconds(1);
    EXPECT_EQ(ui->CurrentTab(), 1);
}

class ShopSceneTest : public Testing::PlayerTest {
protected:
    ShopSceneTest() {
        LoadPlayer();
        LoginTimeChecker::OnLogined();
        ReplaceScreen(SceneID::Party, "Screen: {NotingTitle: }");
        network->answers["api/shop/product/1"] = R"({"shopId": 1, "prodacts": []})";
        network->answers["api/shop/product/2"] = R"({"shopId": 2, "prodacts": []})";
    }

    /// The market with these products, its list shown.
    Ref<ShopUI> OpenMarket(const std::string& products) {
        // The answer replaces the constructor's empty one and must be set before the move, because
        // the shop asks for its products while it is being entered.
        network->answers["api/shop/product/1"] = R"({"shopId": 1, "prodacts": )" + products + "}";
        GameSceneManager::Instance()->MoveNextScene(SceneID::Shop, ParamArguments::Of({{TamselDefine::Shop, 1}}));
        StepSeconds(3);
        return Scenes::FindComponent<ShopUI>();
    }

    /// The confirmation that a tap on the product opens.
    Ref<ShopConfirmContents> Confirm(const Ref<ShopUI>& ui, size_t product) {
        // Calls the handler directly instead of clicking the row, so a product can be chosen even
        // while a window covers the list. The window returned is whichever one is found
        // afterwards, possibly one opened by an earlier call. An index past the list throws, so
        // callers check the number of nodes first.
        ui->OnShopItemSelected(ui->ItemList()->Nodes().at(product)->Param());
        StepSeconds(1);
        return Scenes::FindComponent<ShopConfirmContents>();
    }

    // Keeps the requests in the order they were sent, repeats included, so a test can tell how
    // often the products were asked for.
    std::vector<std::string> ProductRequests() const {
        std::vector<std::string> asked;
        for (const std::string& line : network->sent) {
            if (line.find("api/shop/product") != std::string::npos) {
                asked.push_back(line);
            }
        }
        return asked;
    }
};

TEST_F(ShopSceneTest, ComingBackFromAScreenPushedOverItShowsTheSameShop) {
    const auto scenes = GameSceneManager::Instance();
    scenes->MoveNextScene(SceneID::Shop, ParamArguments::Of({{TamselDefine::Shop, 2}}));
    StepSeconds(3);
    ASSERT_EQ(scenes->CurrentSceneID(), SceneID::Shop);
    scenes->MoveNextOverlapScene(SceneID::Party);
    StepSeconds(3);
    ASSERT_EQ(scenes->CurrentSceneID(), SceneID::Party);
    // It readies itself again on the way back, header and all, whatever the screen above named it.
    Player().UserLevel = 42;
    // The title and the level are both changed while the shop is covered, so the old values cannot
    // pass for a refreshed header.
    Home::HomeCommon::Instance()->SetHomeHeader("Equip");
    scenes->MovePreOverlapScene();
    StepSeconds(3);
    EXPECT_EQ(scenes->CurrentSceneID(), SceneID::Shop);
    // One request comes from entering and one from returning. Both name shop 2, so the shop's
    // argument survives the overlaid screen.
    EXPECT_THAT(ProductRequests(), ElementsAre(HasSubstr("api/shop/product/2"), HasSubstr("api/shop/product/2")));
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindComponents<Text>(), [](const Ref<Text>& text) {
        return text->Owner().ActiveInHierarchy() && text->PlainText() == "42";
    }));
    EXPECT_EQ(Home::HomeCommon::Instance()->HomeCommonHeader()->HomeHeaderTitle(), "Shop");
}

// The confirmation of one product is the shop's routine until it closes: a tap on another product meanwhile, which
// the window covers, starts nothing.
TEST_F(ShopSceneTest, AProductTapWhileTheShopIsBusyIsLeftUnanswered) {
    const Ref<ShopUI> ui =
        OpenMarket(R"([{"tabId": 0, "productId": 1}, {"tabId": 0, "productId": 2, "remainNum": 3}])");
    ASSERT_TRUE(ui && ui->ItemList()->Nodes().size() == 2U);
    // Gives -1 when there is no window or it holds no product, so a confirmation that failed to
    // open cannot be mistaken for product 1.
    const auto asked = [](const Ref<ShopConfirmContents>& contents) {
        return contents && contents->Param() ? contents->Param()->Id() : -1;
    };
    ASSERT_EQ(asked(Confirm(ui, 0)), 1);
    EXPECT_EQ(asked(Confirm(ui, 1)), 1) << "the first confirmation stays";
}

// Nothing is exchanged for a count of none: the button waits until the count is raised.
TEST_F(ShopSceneTest, TheExchangeWaitsForACount) {
    const Ref<ShopUI> ui = OpenMarket(R"([{"tabId": 0, "productId": 1}])");
    ASSERT_TRUE(ui && ui->ItemList()->Nodes().size() == 1U);
    const Ref<ShopConfirmContents> contents = Confirm(ui, 0);
    ASSERT_TRUE(contents);
    const auto exchange = contents->Owner().FindDescendant("Exchange")->GetComponent<Engine::Button>();
    const auto up = contents->Owner().FindDescendant("Up")->GetComponent<Engine::Button>();
    ASSERT_TRUE(exchange && up);
    // The window opens with a count of zero, and a single click on Up is enough to enable the
    // exchange.
    EXPECT_FALSE(exchange->IsInteractable());
    up->Click();
    Step();
    EXPECT_TRUE(exchange->IsInteractable()) << "one, for the 500 gold that the player has";
}

// The owned count of a storage extension is a count of slots; of other items, of the items themselves.
TEST_F(ShopSceneTest, AnExtensionCountsItsSlots) {
    const Ref<ShopUI> ui = OpenMarket(R"([{"tabId": 0, "productId": 1}])");
    ASSERT_TRUE(ui && ui->ItemList()->Nodes().size() == 1U);
    const Ref<ShopConfirmContents> contents = Confirm(ui, 0);
    ASSERT_TRUE(contents);
    Engine::Ref<Engine::Text> caption;
    for (const auto& text : contents->Owner().GetComponentsInChildren<Engine::Text>()) {
        // Keeps the text object itself, not just its words, so that the same caption can be read
        // again after the window is given another product.
        caption = text->PlainText() == "Owned" ? text : caption;
    }
    ASSERT_TRUE(caption) << "the gold's count is headed as owned";
    // The row is copied before its category is changed, since the original belongs to the loaded
    // master table and would stay altered for whatever reads it next.
    auto slots = std::make_shared<ShopItemMaster>(
        *FirstRow(MasterManager::Current().ShopItems->GetShopItems(1, 0), &ShopItemMaster::ProductId, int16_t{1}));
    slots->ItemCategory = ItemCategory::Extension;
    contents->Init(std::make_shared<ShopItemParam>(ui, slots, ShopResponseProductData{.TabId = 0, .ProductId = 1}));
    EXPECT_EQ(caption->PlainText(), "Slots");
}

// A tap on the staff while its tap motion plays starts nothing, so its voice does not play again.
TEST_F(ShopSceneTest, TheStaffAnswersATapOnlyOnceItsTapMotionHasEnded) {
    OpenMarket("[]");
    const Ref<ShopStaffUI> staff = Scenes::FindComponent<ShopStaffUI>();
    ASSERT_TRUE(staff);
    // PlayTapMotion both tries to start the motion and reports whether it did. Repeating it until
    // it succeeds waits out whatever keeps the staff from answering at first, and leaves the tap
    // motion just started for the next check.
    StepUntil([&] { return staff->PlayTapMotion(); });
    EXPECT_FALSE(staff->PlayTapMotion()) << "the first tap's motion plays";
    // The wait has to outlast the tap motion; a longer motion would need a longer wait here.
    StepSeconds(5);
    EXPECT_TRUE(staff->PlayTapMotion());
}

} // namespace
} // namespace Tamsel::Shop
