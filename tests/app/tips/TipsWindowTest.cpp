#include "app/main/GameMainManager.h"
#include "app/tips/TutorialTipsWindow.h"
#include "framework/assets/PackedBundles.h"
#include "support/WindowTest.h"

namespace Tamsel {
namespace {

using TipsWindowTest = Testing::WindowTest;

TEST_F(TipsWindowTest, PagesTurnOnlyAtRestAndTheLastOneCloses) {
    const RoutineHandle waiting = StartDetached(Main().TutorialTips("PartyTips"));
    Step(3);
    Click("Next");
    Settle();
    const auto previous = Scenes::Find("Previous")->GetComponent<Button>();
    EXPECT_FALSE(previous->IsInteractable());

    for (int page = 1; page <= 2; ++page) {
        Click("Next");
        Click("Next");
        Settle();
        EXPECT_TRUE(previous->IsInteractable());
    }
    Click("Next");
    Settle();
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(previous, nullptr);
}

TEST_F(TipsWindowTest, TheBackKeyClosesTheTipsAloneAtAnyPage) {
    for (const int turns : {0, 1}) {
        const RoutineHandle waiting = StartDetached(Main().TutorialTips("PartyTips"));
        Step(3);
        for (int turn = 0; turn < turns; ++turn) {
            Settle();
            Click("Next");
        }
        PressBack();
        Settle();
        EXPECT_FALSE(waiting.IsRunning()) << turns;
        EXPECT_FALSE(Main().IsDispTipsWindow()) << turns;
        EXPECT_FALSE(Shows("現在この操作は行えません")) << turns;
    }
}

TEST_F(TipsWindowTest, WithoutAPackNobodyIsLeftWaiting) {
    bundles->Provide("Tutorial/Other.asset", MakeTemplate("Other: {}"));
    for (const char* name : {"", "Missing", "Other"}) {
        Main().OpenTipsWindow(name);
        Step(4);
        EXPECT_FALSE(Main().IsDispTipsWindow()) << name;
    }
}

TEST_F(TipsWindowTest, NoKickTurnsBeforeTheFirstPage) {
    const RoutineHandle waiting = StartDetached(Main().TutorialTips("PartyTips"));
    Settle();
    const Ref<TutorialTipsWindow> window = Scenes::FindComponents<TutorialTipsWindow>().front();
    EXPECT_NO_THROW(window->PageKick(-1));
    Settle();
    for (int page = 0; page < 3; ++page) {
        Click("Next");
        Settle();
    }
    EXPECT_FALSE(waiting.IsRunning()) << "the three pages are read from the first";
}

} // namespace
} // namespace Tamsel
