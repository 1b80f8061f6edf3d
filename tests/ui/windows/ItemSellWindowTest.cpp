/*
 * Exercises the selling window for a stack of items, for a plain detail and for equipment, then an
 * equipment icon by itself. The fixture scripts the item answer, loads the player from it and
 * empties the record of sent requests. A test gives the window its content with SetForm, shows it
 * with Open, and then finds labels by their words and presses the buttons that hold them.
 */
#include "ui/windows/ItemSellWindow.h"
#include "api/records/EquipmentRecords.h"
#include "app/main/GameMainManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "outgame/equipment/EquipIcon.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/UserData.h"
#include "userdata/status/StatusUIEquipParamPack.h"

namespace Tamsel {
namespace {

const ItemID Crystal = ItemID::GrowthItem(3001);

class ItemSellWindowTest : public Testing::PlayerTest {
protected:
    // The answer must be in place before LoadPlayer reads it. Clearing the record afterwards lets
    // a test count just the requests it causes itself.
    ItemSellWindowTest() {
        network->answers["api/user/itemdata"] =
            R"({"items": [{"itemID": {"category": "GrowthItem", "id": 3001}, "num": 5}]})";
        LoadPlayer();
        network->sent.clear();
    }
    void Open() {
        Main().InfoWnd()->OpenStandaloneCmnWindow(window.get());
        StepSeconds(1);
    }
    // Null means that no text has exactly these words, so tests can use the result as a yes or no.
    static Ref<Text> Label(std::string_view words) {
        for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
            if (text->PlainText() == words) {
                return text;
            }
        }
        return nullptr;
    }
    // The words must be on screen, since the label is used without a check.
    static void Click(std::string_view words) { Label(words)->Owner().GetComponentInParent<Button>()->Click(); }

    std::shared_ptr<ItemSellWindow> window = Resources::Load<ItemSellWindow>("Inventory/SellWindow");
};

TEST_F(ItemSellWindowTest, ThePriceFollowsTheQuantityAndTheSaleSendsIt) {
    window->SetForm(Crystal, false);
    Open();
    EXPECT_FALSE(Label("Sell"));

    const auto chooser = Scenes::FindComponents<CmnLevelSelecter>().at(0);
    // The quantity starts at 0 and one item sells for 50: up to 1 gives x50, up to 2 gives x100,
    // back to 1 gives x50. That last quantity is what the request must carry.
    for (const auto& [step, price] : {std::pair{1, "x50"}, {1, "x100"}, {-1, "x50"}}) {
        chooser->Move(step);
        Step(2);
        EXPECT_TRUE(Label(price)) << price;
    }

    network->answers["api/item/sell"] = R"({"gotItems": [{"itemID": {"category": "Coin", "id": 2001}, "num": 50}]})";
    Click("Sell");
    EXPECT_FALSE(window->Closable());
    // Nothing is stepped between the two presses, so this one meets the sale still running.
    Click("Sell");
    StepSeconds(1);
    ASSERT_EQ(network->sent.size(), 1u) << "a second press while the sale runs sells nothing more";
    EXPECT_EQ(Player().HasItems()[ItemID::Coin(CoinCategory::Gold)], 50);
    EXPECT_NE(network->sent[0].find(R"("num":1)"), std::string::npos) << network->sent[0];
}

TEST_F(ItemSellWindowTest, ADetailOffersNoSaleAndCloses) {
    window->SetForm(Crystal, true);
    Open();
    EXPECT_TRUE(Scenes::FindComponents<CmnLevelSelecter>().empty());
    Click("Close");
    EXPECT_FALSE(window->Playing());
}

TEST_F(ItemSellWindowTest, EquipmentWarnsOnlyOfWhatIsDue) {
    const auto sword = Player().HasEquips()[SpareSword];
    sword->Level = 2;
    // A limit break of 1 is not yet enough for its warning, while level 2 is enough for the
    // level's.
    sword->LimitBreak = 1;
    window->SetForm(std::vector{SpareSword});
    Open();
    EXPECT_TRUE(Label(GameMainManager::GetCommonTxt("SellLevelWarning")));
    EXPECT_FALSE(Label(GameMainManager::GetCommonTxt("SellRarityWarning")));
    EXPECT_FALSE(Label(GameMainManager::GetCommonTxt("SellLimitBreakWarning")));
}

TEST_F(ItemSellWindowTest, AnEquipIconShowsItsPieceAndKeepsItsLookWhenUnbound) {
    const Ref<Node> node = Make("Icon: {use: Icons/Equipment}");
    const auto icon = node->GetComponent<EquipIcon>();
    icon->Reset(StatusUIEquipParamPack::Create(Player().HasEquips()[WornSword]));
    EXPECT_TRUE(icon->Comp(WornSword));
    EXPECT_FALSE(node->FindDescendant("Lock")->ActiveSelf());

    icon->Reset(nullptr);
    EXPECT_EQ(icon->UniqueID(), -1);
    EXPECT_TRUE(node->FindDescendant("Worn")->ActiveSelf());
}

} // namespace
} // namespace Tamsel
