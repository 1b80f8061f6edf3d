/*
 * Opens the costume window for characters of the test player and checks which costumes it lists,
 * which one is marked and which id is the current choice. The fixture rewrites the player data
 * before loading it and builds the window from a small layout. Opening and closing each play a 0.2
 * second fade, so the tests step 0.3 seconds to get past one and step less to act in the middle of
 * it.
 */
#include "outgame/party/costume/CostumeWindow.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel::Party {
namespace {

using Testing::PlayerTest;

class CostumeWindowTest : public PlayerTest {
protected:
    // The edits must come before LoadPlayer, which reads the answer. They rely on the exact text
    // of the scripted data: if a piece is not found, replace throws and the test fails at once. An
    // entry without a dressId counts as costume 0.
    CostumeWindowTest() {
        // Rowan owns three costumes, listed out of order, and wears the second of them.
        std::string& belongings = network->answers["api/user/charaandequip"];
        const std::string one = R"("dresses": [{"characterId": 10001}])";
        belongings.replace(belongings.find(one), one.size(),
                           R"("dresses": [{"characterId": 10001, "dressId": 2}, {"characterId": 10001},
                                          {"characterId": 10002, "dressId": 3}, {"characterId": 10001, "dressId": 1}])");
        const std::string rowan = R"("charaID": 10001, "level": 1,)";
        belongings.replace(belongings.find(rowan), rowan.size(), R"("charaID": 10001, "dressId": 1, "level": 1,)");
        LoadPlayer();
        window = Make<CostumeWindow>(R"(
Costumes:
  active: false
  Animator: {In: fade-in 0.2, Out: fade-out 0.2}
  AnimatorCtrl:
  CostumeWindow: {animator: ., costumePanel: Characters/CostumePanel, anchor: Cells, okButton: OK, cancelButton: Cancel}
  children:
    Cells: {row: 8}
    OK: {button: true}
    Cancel: {button: true}
)");
    }

    static std::shared_ptr<StatusUICharaParamPack> Pack(int id) {
        return StatusUICharaParamPack::Create(PossessorCharacter::Instance().Find(id)->Character(), false);
    }

    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const Ref<CostumeBoxCtrl>& panel : window->Panels()) {
            ids.push_back(panel->DressId());
        }
        return ids;
    }

    // Returns a list so that two marks at once, or none, show up in the comparison.
    std::vector<int> Marked() const {
        std::vector<int> ids;
        for (const Ref<CostumeBoxCtrl>& panel : window->Panels()) {
            if (panel->IsNowSetting()) {
                ids.push_back(panel->DressId());
            }
        }
        return ids;
    }

    void TapPanel(int index) { window->Panels().at(index)->GetComponent<Button>()->Click(); }

    Ref<CostumeWindow> window;
};

TEST_F(CostumeWindowTest, ListsTheCharactersOwnCostumesInOrderWithTheWornOneMarked) {
    EXPECT_EQ(window->CurrentDressId(), -1) << "before the first opening";
    window->Open(Pack(Rowan));
    EXPECT_TRUE(window->Owner().ActiveSelf());
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Marked(), (std::vector<int>{1}));
    EXPECT_EQ(window->CurrentDressId(), 1);
    EXPECT_EQ(window->Panels()[0]->CharacterId(), Rowan);
}

// Opening selects costume 1, so tapping panel 1 repeats the choice. Panel indexes equal the
// costume ids here because Rowan's list is 0, 1, 2.
TEST_F(CostumeWindowTest, ATapMovesTheOneMarkAndTheChoiceAndTheChosenPanelChangesNothing) {
    window->Open(Pack(Rowan));
    TapPanel(1);
    EXPECT_EQ(Marked(), (std::vector<int>{1}));
    EXPECT_EQ(window->CurrentDressId(), 1);
    TapPanel(2);
    EXPECT_EQ(Marked(), (std::vector<int>{2}));
    EXPECT_EQ(window->CurrentDressId(), 2);
    TapPanel(0);
    EXPECT_EQ(Marked(), (std::vector<int>{0}));
    EXPECT_EQ(window->CurrentDressId(), 0);
}

// The choice outlives the panels, so it can still be read after the window has gone.
TEST_F(CostumeWindowTest, ClosingRemovesThePanelsAtTheEndAndTheChoiceStays) {
    window->Open(Pack(Rowan));
    TapPanel(2);
    StepSeconds(0.3F);
    window->Close();
    EXPECT_EQ(window->Panels().size(), 3u) << "still shown while it closes";
    StepSeconds(0.3F);
    EXPECT_FALSE(window->Owner().ActiveSelf());
    EXPECT_TRUE(window->Panels().empty());
    EXPECT_EQ(window->CurrentDressId(), 2);
}

TEST_F(CostumeWindowTest, OpeningAgainWhileItClosesShowsOnlyTheSecondCharactersCostumes) {
    window->Open(Pack(Rowan));
    StepSeconds(0.3F);
    window->Close();
    // A single step is far shorter than the fade-out, so the second opening lands while the first
    // closing still runs.
    Step();
    window->Open(Pack(Maren));
    EXPECT_EQ(Shown(), (std::vector<int>{3}));
    EXPECT_EQ(Marked(), (std::vector<int>{})) << "Maren wears a costume that she does not own";
    StepSeconds(0.5F);
    EXPECT_TRUE(window->Owner().ActiveSelf()) << "the earlier closing does not end the new opening";
    EXPECT_EQ(Shown(), (std::vector<int>{3}));
}

// A refused key returns false and lets the opening finish; the accepted one starts the fade-out,
// after which the window is inactive.
TEST_F(CostumeWindowTest, TheBackKeyClosesItOnlyOnceItHasOpened) {
    window->Open(Pack(Rowan));
    ASSERT_TRUE(OverlapWindowCtrl::Current());
    EXPECT_FALSE(OverlapWindowCtrl::Current()->OnBackButton()) << "while it opens";
    StepSeconds(0.3F);
    EXPECT_TRUE(OverlapWindowCtrl::Current()->OnBackButton());
    StepSeconds(0.3F);
    EXPECT_FALSE(window->Owner().ActiveSelf());
}

} // namespace
} // namespace Tamsel::Party
