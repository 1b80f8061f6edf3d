/*
 * Drives the equipment detail window through its buttons, the back key and scripted server
 * answers, then checks what it shows, what it sends and what it leaves in the player's data. The
 * fixture edits the scripted answers before it loads the player, so a test starts from a worn
 * sword at level 5 and a spare one at level 10, with an empty record of requests. A test sets an
 * endpoint's answer before it makes the window ask, and lets simulated time pass before it looks.
 */
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/text/MainTexts.h"
#include "outgame/equipment/EquipItemInfoList.h"
#include "outgame/home/common/HomeCommon.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/toggles/BoolToggles.h"
#include "ui/windows/units/CmnLevelSelecter.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/status/StatusUIEquipParamPack.h"

namespace Tamsel::Equip {
namespace {

class EquipDetailWindowTest : public Testing::PlayerTest {
protected:
    /// Both swords are of the first tier, and the spare one has reached its cap; the player has the coins and the star
    /// iron to break it.
    EquipDetailWindowTest() {
        // Both answers are edited in place through references, which has to happen before
        // LoadPlayer uses them. The fragments searched for must match the base answers to the
        // character: replace throws std::out_of_range when find returns npos.
        std::string& owned = network->answers["api/user/charaandequip"];
        const std::string worn = R"("uniqueID": 11, "equipID": 20002, "level": 5,)";
        owned.insert(owned.find(worn) + worn.size(), R"( "limitBreak": 1,)");
        const std::string spare = R"({"uniqueID": 12, "equipID": 20002, "level": 1, "atk": 60})";
        owned.replace(owned.find(spare), spare.size(),
                      R"({"uniqueID": 12, "equipID": 20002, "level": 10, "limitBreak": 1, "atk": 120})");
        std::string& items = network->answers["api/user/itemdata"];
        const std::string coins = R"({"itemID": {"category": "Coin", "id": 2001}, "num": 500})";
        items.replace(items.find(coins), coins.size(), R"({"itemID": {"category": "Coin", "id": 2001}, "num": 9000},
                                                         {"itemID": {"category": "GrowthItem", "id": 3003}, "num": 5})");
        LoadPlayer();
        Finish(Home::HomeCommon::LoadIfNecessary());
        network->sent.clear();
        window = Home::HomeCommon::Instance()->EquipWindow();
    }

    // The id must belong to an owned piece, as the result of Find is dereferenced at once. The
    // second that passes lets the window come in before a test presses anything.
    void Open(int64_t uniqueId, int32_t functions) {
        window->PlayIn(PossessorEquipment::Instance().Find(uniqueId)->StatusParamPack(), functions);
        StepSeconds(1);
    }
    static Ref<Text> Label(std::string_view words) {
        for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
            if (text->Owner().ActiveInHierarchy() && text->PlainText() == words) {
                return text;
            }
        }
        return nullptr;
    }
    static bool Shows(std::string_view part) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->Owner().ActiveInHierarchy() && text->PlainText().find(part) != std::string::npos;
        });
    }
    static void Click(std::string_view words) {
        const Ref<Text> label = Label(words);
        ASSERT_TRUE(label) << words;
        label->Owner().GetComponentInParent<Button>()->Click();
    }
    static int Presentations() { return static_cast<int>(Scenes::FindComponents<EquipRarityUpDirection>().size()); }

    Ref<EquipDetailWindow> window;
};

// The level is weighed against the cap of the piece's tier: the worn sword at 5 is below 10 and
// offers Enhance, the spare one at 10 has met it and offers LimitBreak. Without the Enhace
// function the same spare sword shows Plain, so the cap alone does not decide.
TEST_F(EquipDetailWindowTest, TheDisplayFollowsTheCapAndTheFunctions) {
    struct Case {
        int64_t piece;
        int32_t functions;
        EquipDetailWindow::Display shown;
    };
    for (const Case& open : {Case{WornSword, EquipDetailWindow::Enhace, EquipDetailWindow::Display::Enhance},
                             Case{SpareSword, EquipDetailWindow::Enhace, EquipDetailWindow::Display::LimitBreak},
                             Case{SpareSword, EquipDetailWindow::Change, EquipDetailWindow::Display::Plain}}) {
        Open(open.piece, open.functions);
        EXPECT_EQ(window->CurrentDisplay(), open.shown) << open.piece << " with " << open.functions;
    }
    Open(WornSword, EquipDetailWindow::ValidFunction_ALL);
    EXPECT_TRUE(Label("Worn by Rowan"));
    EXPECT_TRUE(Label(MainTexts::GetCommonTxt("RemoveEquip")));
    Open(SpareSword, EquipDetailWindow::ValidFunction_ALL);
    EXPECT_FALSE(Label(MainTexts::GetCommonTxt("RemoveEquip"))) << "nobody wears it";
}

TEST_F(EquipDetailWindowTest, OnlyABreakThatTheServerMadeIsPresented) {
    Open(SpareSword, EquipDetailWindow::Enhace);
    const std::string breakLimit = MainTexts::GetCommonTxt("Breakthrough");
    int updates = 0;
    window->OnUpdate.Add([&updates] { ++updates; });

    // Closing the confirmation answers no, and the window is back where it was.
    Click(breakLimit);
    // Time for the confirmation to come up. The close button pressed next is found under the
    // window's own node, yet it answers the question and leaves the window open.
    StepSeconds(0.5);
    window->Owner().Find("Close")->GetComponent<Button>()->Click();
    StepSeconds(1);
    EXPECT_TRUE(network->sent.empty());
    EXPECT_EQ(window->CurrentDisplay(), EquipDetailWindow::Display::LimitBreak);
    EXPECT_TRUE(window->Owner().ActiveInHierarchy());

    network->answers["api/equipment/limitbreak"] = "";
    // The first press only raises the question, as the cancelled attempt showed by sending
    // nothing; the second finds the confirming button by the same words and sends the request.
    Click(breakLimit);
    StepSeconds(0.5);
    Click(breakLimit);
    StepSeconds(1);
    EXPECT_EQ(network->sent.size(), 1u);
    EXPECT_EQ(Presentations(), 0) << "the tier did not rise";
    EXPECT_EQ(updates, 1);

    // The tier goes from 1 to 2 while the level stays at 10; under a cap of 20 the piece has room
    // again, so the display ends on Enhance.
    network->answers["api/equipment/limitbreak"] =
        R"({"equipItem": {"uniqueID": 12, "equipID": 20002, "level": 10, "limitBreak": 2, "atk": 120}})";
    Click(breakLimit);
    StepSeconds(0.5);
    Click(breakLimit);
    StepSeconds(1);
    ASSERT_EQ(Presentations(), 1);
    const Ref<EquipRarityUpDirection> presentation = Scenes::FindComponents<EquipRarityUpDirection>()[0];
    // The hint is switched by hand, so both sides of the rule are checked however far the
    // animation has come: while it is inactive CloseHandling returns false and the presentation
    // stays, once it is active the presentation closes.
    const Ref<Node> hint = presentation->Owner().Find("Card/Hint");
    hint->SetActive(false);
    EXPECT_FALSE(presentation->CloseHandling()) << "neither its button nor the back key closes it before the hint";
    StepSeconds(1);
    EXPECT_EQ(Presentations(), 1);
    hint->SetActive(true);
    EXPECT_TRUE(presentation->CloseHandling());
    StepSeconds(1);
    EXPECT_EQ(Presentations(), 0);
    EXPECT_EQ(window->CurrentDisplay(), EquipDetailWindow::Display::Enhance) << "the cap rose to 20";
}

TEST_F(EquipDetailWindowTest, ALockThatFailsLeavesTheSwitchAsThePieceIs) {
    Open(SpareSword, EquipDetailWindow::Enhace);
    const auto toggles = window->Owner().GetComponentsInChildren<SpriteSwapToggle>();
    ASSERT_EQ(toggles.size(), 1u);
    network->answers["api/equipment/updatesalesetting"] = "";
    // The switch is turned on before any answer has come, so the window has to set it back when
    // the piece did not become locked.
    toggles[0]->SetOn(true, true);
    StepSeconds(1);
    EXPECT_EQ(network->sent.size(), 1u);
    EXPECT_FALSE(toggles[0]->IsOn());

    network->answers["api/equipment/updatesalesetting"] =
        R"({"uniqueID": 12, "equipID": 20002, "lock": true, "level": 10, "limitBreak": 1, "atk": 120})";
    toggles[0]->SetOn(true, true);
    StepSeconds(1);
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(PossessorEquipment::Instance().Find(SpareSword)->IsLocked());
}

TEST_F(EquipDetailWindowTest, AnEnhancementChargesTheLevelsChosenOnce) {
    Open(WornSword, EquipDetailWindow::Enhace);
    network->answers["api/equipment/levelup"] =
        R"({"equipItem": {"uniqueID": 11, "equipID": 20002, "level": 7, "atk": 140, "equipedCharaID": 10001},
            "items": [{"itemID": {"category": "Coin", "id": 2001}, "num": 7900}]})";
    const auto chooser = window->Owner().GetComponentsInChildren<CmnLevelSelecter>().at(0);
    // Two levels up from 5 makes 7, and the price of 1100 for both leaves 9000 - 1100 = 7900
    // coins, the total that the scripted answer carries.
    chooser->Move(2);
    StepSeconds(0.2);
    EXPECT_TRUE(Shows("1100 / 9000")) << "levels 6 and 7";
    // The shared list of the home layer, as a list screen made it before.
    ASSERT_EQ(Home::HomeCommon::Instance()->EquipItemList().Find(WornSword)->Level(), 5);
    // Read inside the callback, not after it, so the check at the end proves the order: the shared
    // list is refreshed before OnUpdate is raised.
    int listedLevel = 0;
    window->OnUpdate.Add(
        [&listedLevel] { listedLevel = Home::HomeCommon::Instance()->EquipItemList().Find(WornSword)->Level(); });
    const std::string enhance = MainTexts::GetCommonTxt("Enhance");
    Click(enhance);
    Click(enhance);
    StepSeconds(0.5);
    InputQueue::PressKey(Key::Back);
    StepSeconds(1);
    EXPECT_TRUE(window->Owner().ActiveInHierarchy()) << "the back key waits while the request runs";
    StepSeconds(4);
    ASSERT_EQ(network->sent.size(), 1u) << "a second press while it runs sends nothing";
    // The request carries the level to reach, 7, not the number of levels added.
    EXPECT_NE(network->sent[0].find(R"("level":7)"), std::string::npos) << network->sent[0];
    EXPECT_EQ(Player().HasItems()[ItemID(ItemCategory::Coin, 2001)], 7900);
    EXPECT_EQ(listedLevel, 7) << "the shared list has read the piece again when its opener hears of it";
    InputQueue::PressKey(Key::Back);
    StepSeconds(1);
    EXPECT_FALSE(window->Owner().ActiveInHierarchy()) << "once it has ended the back key closes the window";
}

} // namespace
} // namespace Tamsel::Equip
