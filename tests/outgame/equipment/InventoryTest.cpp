/*
 * Drives the inventory screen through its controller, checking its list and exchange modes, its
 * tabs, its counts and how it is entered. The fixture scripts a locked third blade, loads the
 * player and opens the screen, so the tests begin with the screen already showing. Taps are given
 * as places on display, which PlaceOf works out from the id of a piece. Tests that change what the
 * player holds rewrite the scripted answer and load the player again, then check that the open or
 * reopened screen follows.
 */
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/scene/Scenes.h"
#include "masterdata/enums/ItemCategory.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/equipment/inventory/InventoryScene.h"
#include "outgame/equipment/inventory/InventoryUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/common/HomeCommonHeader.h"
#include "outgame/home/gift/GiftPanelCtrl.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/windows/CommonInfoWindow.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Inventory {
namespace {

/// Rowan wears the first sword; the spare one is free, and a third piece is locked.
class InventoryTest : public Testing::PlayerTest {
protected:
    static constexpr int64_t LockedBlade = 13;

    // The order matters: the answer is extended first, then the player is loaded from it, and only
    // then is the screen opened, which lists what the player holds at that time.
    InventoryTest() {
        std::string& owned = network->answers["api/user/charaandequip"];
        const std::string spare = R"({"uniqueID": 12, "equipID": 20002, "level": 1, "atk": 60})";
        owned.insert(owned.find(spare) + spare.size(),
                     R"(, {"uniqueID": 13, "equipID": 20001, "level": 1, "atk": 30, "lock": true})");
        LoadPlayer();
        GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Inventory);
        StepSeconds(2);
        const auto scenes = Scenes::FindComponents<InventoryScene>();
        EXPECT_EQ(scenes.size(), 1u);
        // ASSERT macros cannot be used in a constructor, so the check above does not stop a
        // missing scene. at() does, by throwing where an index would read past the end.
        controller = scenes.at(0)->Controller();
    }

    /// The display index of a piece.
    int PlaceOf(int64_t uniqueId) const {
        auto& list = *controller->Model()->Equipment();
        for (int index = 0; index < list.DisplayItemCount(); ++index) {
            if (list.DisplayItemList()[index]->UniqueId == uniqueId) {
                return index;
            }
        }
        return -1;
    }
    // The piece must be on display, since the place found is used as an index without a look at
    // PlaceOf's -1 for a missing piece.
    bool Picked(int64_t uniqueId) const {
        return controller->Model()->Equipment()->DisplayItemList()[PlaceOf(uniqueId)]->Selected();
    }
    // Asks the button on the screen rather than the model, so that it also covers the step from a
    // changed pick to the redrawn button.
    bool ConvertEnabled() const { return Scenes::FindComponents<InventoryUI>().at(0)->ConvertButton->Enable(); }

    // Belongs to the screen that the constructor opened. A test that opens the screen again has to
    // take the controller from the scene once more.
    std::shared_ptr<InventoryUIController> controller;
};

TEST_F(InventoryTest, ListModeOpensThePieceAndExchangeModePicksOnlyFreeOnes) {
    const Ref<Equip::EquipDetailWindow> window = Home::HomeCommon::Instance()->EquipWindow();
    controller->OnItemSelected(PlaceOf(SpareSword));
    StepSeconds(1);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_FALSE(Picked(SpareSword)) << "list mode picks nothing";
    // The window is closed and given time to go before the mode changes, so that the taps below
    // meet the bare list.
    window->PlayOut();
    StepSeconds(1);

    controller->SetInventoryMode(InventoryUIController::Mode::Exchange);
    // One piece is refused because Rowan wears it, the other because it is locked. Neither tap may
    // enable the button, which needs at least one pick.
    for (const int64_t refused : {WornSword, LockedBlade}) {
        controller->OnItemSelected(PlaceOf(refused));
        EXPECT_FALSE(Picked(refused)) << refused;
    }
    EXPECT_FALSE(ConvertEnabled());
    controller->OnItemSelected(PlaceOf(SpareSword));
    EXPECT_TRUE(Picked(SpareSword));
    EXPECT_TRUE(ConvertEnabled());
    controller->OnItemSelected(PlaceOf(SpareSword));
    EXPECT_FALSE(Picked(SpareSword)) << "a second tap puts it back";
    EXPECT_FALSE(ConvertEnabled());
}

TEST_F(InventoryTest, LeavingExchangeModeDropsThePicksAndOpensNothing) {
    controller->SetInventoryMode(InventoryUIController::Mode::Exchange);
    controller->OnItemSelected(PlaceOf(SpareSword));
    ASSERT_TRUE(ConvertEnabled());
    // A tap in list mode opens the window of a piece. Dropping the picks on the way back to this
    // mode must not act like such a tap, and the second that follows gives a wrongly opened window
    // time to appear.
    controller->SetInventoryMode(InventoryUIController::Mode::List);
    StepSeconds(1);
    EXPECT_FALSE(Picked(SpareSword));
    EXPECT_FALSE(Home::HomeCommon::Instance()->EquipWindow()->IsOpen()) << "no window for the dropped pick";
    EXPECT_FALSE(ConvertEnabled()) << "an empty sale cannot be sent on coming back";
}

TEST_F(InventoryTest, ComingBackFromAScreenThatNamedTheHeaderNamesItAgain) {
    ReplaceScreen(SceneID::Party, "Screen: {NotingTitle: }");
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    scenes->MoveNextOverlapScene(SceneID::Party);
    StepSeconds(2);
    ASSERT_EQ(scenes->CurrentSceneID(), SceneID::Party);
    // The title is set to something other than "Items" while the other screen is on top, so the
    // last check passes only if the inventory names the header itself on its return.
    Home::HomeCommon::Instance()->SetHomeHeader("Equip");
    scenes->MovePreOverlapScene();
    StepSeconds(2);
    ASSERT_EQ(scenes->CurrentSceneID(), SceneID::Inventory);
    EXPECT_EQ(Home::HomeCommon::Instance()->HomeCommonHeader()->HomeHeaderTitle(), "Items");
}

TEST_F(InventoryTest, EveryTabListsItsOwnItems) {
    EXPECT_EQ(controller->Model()->ItemHasCount(), 3);
    controller->ChangeCategory(InventoryCategory::ConsumptionItem);
    // A cast to a reference throws when the type does not fit, so a tab with the wrong kind of
    // adapter ends the test here.
    auto& coins = dynamic_cast<ItemCommonListAdapter&>(controller->Model()->CurrentAdapter());
    ASSERT_EQ(coins.DisplayItemCount(), 1);
    EXPECT_EQ(coins.DisplayItemList()[0]->ItemID, ItemID(ItemCategory::Coin, 2001)) << "coins count as items";
    controller->ChangeCategory(InventoryCategory::SpecialCard);
    EXPECT_EQ(controller->Model()->CurrentAdapter().Base().DisplayItemCount(), 0);
    EXPECT_EQ(controller->InventoryMode, InventoryUIController::Mode::List);
}

TEST_F(InventoryTest, ExchangeModePicksOnlyItemsThatSell) {
    // Each of the two tabs gets one item, so place 0 is the item in question on both. The coin
    // must refuse the tap and the growth item must take it.
    network->answers["api/user/itemdata"] = R"({"items": [{"itemID": {"category": "Coin", "id": 2001}, "num": 500},
        {"itemID": {"category": "GrowthItem", "id": 3001}, "num": 5}]})";
    LoadPlayer();
    for (const auto& [tab, sells] :
         {std::pair{InventoryCategory::ConsumptionItem, false}, {InventoryCategory::EnhancementItem, true}}) {
        controller->ChangeCategory(tab);
        controller->SetInventoryMode(InventoryUIController::Mode::Exchange);
        auto& items = dynamic_cast<ItemCommonListAdapter&>(controller->Model()->CurrentAdapter());
        ASSERT_EQ(items.DisplayItemCount(), 1) << EnumToString(tab);
        controller->OnItemSelected(0);
        EXPECT_EQ(items.DisplayItemList()[0]->Selected, sells) << EnumToString(tab);
    }
}

// What the player holds may change on a screen over the list, such as the shop that an item's link opens, or between
// two readyings of the screen, which keeps its lists: the list counts afresh either way, as the item's detail does.
TEST_F(InventoryTest, TheListCountsAfreshOnComingBackAndOnAnotherVisit) {
    // Changes the player's data alone and tells the screen nothing. The list can learn the new
    // number only by counting again.
    const auto holding = [this](int crystals) {
        network->answers["api/user/itemdata"] =
            R"({"items": [{"itemID": {"category": "GrowthItem", "id": 3001}, "num": )" + std::to_string(crystals) +
            "}]}";
        LoadPlayer();
    };
    // Gives -1 unless just one item is shown, so that a missing or doubled entry cannot pass for a
    // right count. It goes through the controller field on each call and so follows the field when
    // it is replaced.
    const auto listed = [this] {
        auto& items = dynamic_cast<ItemCommonListAdapter&>(controller->Model()->CurrentAdapter());
        return items.DisplayItemCount() == 1 ? items.DisplayItemList()[0]->Num : -1;
    };
    holding(20);
    controller->ChangeCategory(InventoryCategory::EnhancementItem);
    ASSERT_EQ(listed(), 20);
    ReplaceScreen(SceneID::Party, "Screen: {NotingTitle: }");
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    scenes->MoveNextOverlapScene(SceneID::Party);
    StepSeconds(2);
    // The number changes from 20 to 21 while the other screen covers the list. Reading 20 after
    // the return would mean that the old count was kept; the later 19 tells the second visit apart
    // in the same way.
    holding(21);
    scenes->MovePreOverlapScene();
    StepSeconds(2);
    ASSERT_EQ(scenes->CurrentSceneID(), SceneID::Inventory);
    EXPECT_EQ(listed(), 21) << "back from the screen over it";

    holding(19);
    const auto growth =
        ParamArguments::Of({{TamselDefine::InventorySceneArgInventoryCategory, InventoryCategory::EnhancementItem}});
    scenes->MoveNextOverlapScene(SceneID::Inventory, growth, false, true);
    StepSeconds(2);
    // The controller is taken from the scene again before the count is read, since listed() looks
    // through this field.
    controller = Scenes::FindComponents<InventoryScene>().at(0)->Controller();
    EXPECT_EQ(listed(), 19) << "on another visit";
}

// The gift box and the skill tree name the tab to open on; a number in its place stopped the screen with an error.
TEST_F(InventoryTest, OpensOnTheTabThatTheGiftBoxAsksFor) {
    // Leaves another tab chosen, so that opening on the equipment tab must come from the request
    // and not from what was shown last.
    controller->ChangeCategory(InventoryCategory::SpecialCard);
    GameSceneManager::Instance()->MoveNextScene(SceneID::Home);
    StepSeconds(3);
    // The inventory must be gone before the jump; otherwise the check after it could pass without
    // a jump having happened.
    ASSERT_NE(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Inventory);
    Home::Gift::GiftPanelCtrl::JumpEquip();
    StepSeconds(2);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Inventory);
    const auto opened = Scenes::FindComponents<InventoryScene>().at(0)->Controller();
    ASSERT_TRUE(opened) << "the screen stopped before its list was made";
    EXPECT_EQ(opened->Model()->CurrentCategory, InventoryCategory::EquipmentItem);
}

} // namespace
} // namespace Tamsel::Inventory
