/*
 * Drives the status window over the home scene the way a player would: show a character, press
 * something, let time pass, then look at the window, the current scene or the requests sent. The
 * fixture starts the home scene once per test and reaches the window through the home layer, so
 * the tests share no window state. Waiting matters throughout, since windows, scene changes and
 * requests need frames to finish.
 */
#include "outgame/characters/status/window/PCDetailWindow.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/ui/controls/Button.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/costume/CostumeWindow.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "userdata/UserPossessions.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel::Status {
namespace {

/// The status overlay of the home layer over the sample player's characters.
class PCDetailWindowTest : public Testing::PlayerTest {
protected:
    PCDetailWindowTest() {
        StartAt(SceneID::Home);
        StepSeconds(3);
    }
    static Home::HomeCommon& Common() { return *Home::HomeCommon::Instance(); }
    static PCDetailWindow& Window() { return *Common().PCDetailWindow(); }
    // Fills the window from the player's current record and opens it, then waits a second. It may
    // be called again while another character is shown, which some tests use to switch from Rowan
    // to Maren.
    void Show(int characterId) {
        Window().Init(StatusUICharaParamPack::Create(UserPossessions::Current()->HasCharacters()[characterId], false));
        Window().Open();
        StepSeconds(1);
    }
    // Counts requests that contain the path anywhere in their text, so a path that is part of a
    // longer one would be counted with it.
    size_t Sent(std::string_view path) const {
        return static_cast<size_t>(std::ranges::count_if(
            network->sent, [&](const std::string& request) { return request.find(path) != std::string::npos; }));
    }
    static SceneID Current() { return GameSceneManager::Instance()->CurrentSceneID(); }
};

TEST_F(PCDetailWindowTest, PagesWrapAroundAtBothEnds) {
    Show(Rowan);
    EXPECT_EQ(Window().Page(), 0);
    Window().SetPage(-1);
    // The number of pages is not fixed here. Stepping back from page 0 reveals the last one, and
    // one step past that must lead to 0 again.
    const int last = Window().Page();
    EXPECT_GT(last, 0);
    Window().SetPage(last + 1);
    EXPECT_EQ(Window().Page(), 0);
}

TEST_F(PCDetailWindowTest, WornEquipmentOpensItsWindowAndNoneTheChangeScreen) {
    Show(Rowan);
    Window().GoEquip();
    StepSeconds(1);
    EXPECT_TRUE(Common().EquipWindow()->IsOpen());
    // The equipment window is closed before the second half, so that Maren is shown with nothing
    // lying over the status window.
    Common().EquipWindow()->PlayOut();
    StepSeconds(1);

    Show(Maren);
    Window().GoEquip();
    // Maren wears nothing, so the same call leads to another scene. That takes longer than opening
    // a window, hence three seconds instead of one.
    StepSeconds(3);
    EXPECT_EQ(Current(), SceneID::Equip);
}

TEST_F(PCDetailWindowTest, TheCostumeWornClosesWithoutAskingAndTheBackKeyClosesItBeforeTheWindow) {
    Show(Rowan);
    Window().OpenCostumeWindow();
    StepSeconds(1);
    ASSERT_TRUE(Window().Busy());
    // Confirms without choosing another costume. The one worn stays selected, so the window closes
    // and no request is sent.
    Window().CostumeWindowView()->OKButton().Transform()->GetComponent<Button>()->Click();
    StepSeconds(1);
    EXPECT_EQ(Sent("api/character/dresschange"), 0u);
    EXPECT_FALSE(Window().Busy());

    Window().OpenCostumeWindow();
    StepSeconds(1);
    // The result tells whether the back key found something to close. Three calls in a row give
    // true for the costume window, true for the status window and false once neither is left.
    EXPECT_TRUE(Window().ClimbHierarchy());
    EXPECT_FALSE(Window().Busy());
    EXPECT_TRUE(Window().Valid()) << "the costume window goes first";
    EXPECT_TRUE(Window().ClimbHierarchy());
    EXPECT_FALSE(Window().Valid());
    EXPECT_FALSE(Window().ClimbHierarchy());
}

TEST_F(PCDetailWindowTest, OnlyAMarkNotSetYetIsSentAndEachMarkShowsItsOwn) {
    // Set before any tap, so that Maren's request can be answered. Its id is hers, 10002.
    network->answers["api/character/favorite"] = R"({"charaId": 10002})";
    Show(Rowan);
    const auto lit = [](std::string_view mark) {
        return Window().Owner().Find(std::string("Buttons/Row/") + std::string(mark) + "/On")->ActiveSelf();
    };
    EXPECT_TRUE(lit("Favourite")) << "Rowan is the favourite";
    EXPECT_FALSE(lit("Supporter")) << "Maren is the supporter";
    Window().SelectFavorite();
    StepSeconds(1);
    EXPECT_EQ(Sent("api/character/favorite"), 0u) << "Rowan is the favourite already";
    Show(Maren);
    Window().SelectFavorite();
    StepSeconds(1);
    // The count covers the test as a whole: Rowan's tap added nothing, so the one request is
    // Maren's.
    EXPECT_EQ(Sent("api/character/favorite"), 1u);
}

TEST_F(PCDetailWindowTest, TheIllustrationButtonDoesNothingWhileTheViewerMoves) {
    Show(Rowan);
    Window().OpenOrCloseIllustrationViewer();
    Step();
    // Comes one frame after the first call, while the viewer is still moving. If it were obeyed,
    // the viewer would be closed again after the wait; the call made once it has settled does
    // close it.
    Window().OpenOrCloseIllustrationViewer();
    StepSeconds(3);
    EXPECT_TRUE(Window().IsOpenedIllustrationViewer());
    Window().OpenOrCloseIllustrationViewer();
    StepSeconds(3);
    EXPECT_FALSE(Window().IsOpenedIllustrationViewer());
}

} // namespace
} // namespace Tamsel::Status
