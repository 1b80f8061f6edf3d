/*
 * Opens, replaces and closes the shared info and reward windows and checks what is shown, which
 * handlers run and when the calling routine ends. Settle lets the animations finish between the
 * steps; calls made without it deliberately hit a window that is still opening. The setter and the
 * panel template belong to the fixture, and the quest tests answer or withhold network requests
 * through the scripted network.
 */
#include "api/records/OwnedItemRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "support/ScriptedNetwork.h"
#include "support/WindowTest.h"
#include "ui/windows/CommonInfoWindow.h"
#include "ui/windows/QuestListContent.h"
#include "ui/windows/RewardWindow.h"
#include "ui/windows/units/CmnLevelSelecter.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;

// A window content whose willingness to close and whose playing state the test sets by hand, and
// which counts how often it is disposed.
struct CountingSetter : Trackable, ICmnWndSetter {
    std::string Title() const override { return "Setter"; }
    bool Closable() const override { return closable; }
    void Make(const Ref<Component>&, const Ref<Node>&) override {}
    bool Playing() const override { return playing; }
    void Dispose() override { ++disposals; }

    bool closable = true;
    bool playing = true;
    int disposals = 0;
};

class CommonWindows : public Testing::WindowTest {
protected:
    // Points into the template that the fixture owns. The windows are given it as the source of
    // their contents, so several openings can use it.
    Ref<Text> Panel() const { return _panel->Root()->GetComponent<Text>(); }

    const Ref<CommonInfoWindow> info = Main().InfoWnd();
    const Ref<RewardWindow> reward = Main().RewardWnd();
    CountingSetter setter;

private:
    std::shared_ptr<Template> _panel = MakeTemplate("Panel: {text: Inside}");
};

TEST_F(CommonWindows, TheCloseButtonUnlocksAfterTheOpeningIfTheContentAllows) {
    // The unclosable case comes first and leaves its window open, so the second pass also opens
    // over an existing content.
    for (const bool closable : {false, true}) {
        info->OpenCloneContents("Title", Panel(), closable);
        // Directly after opening, back is refused whatever closable says.
        EXPECT_FALSE(info->OnBackButton());
        Settle();
        PressBack();
        Settle();
        EXPECT_EQ(info->Owner().ActiveSelf(), !closable);
    }
}

TEST_F(CommonWindows, ANewContentReplacesTheOldEvenFromItsCloseHandler) {
    const Ref<Text> first = info->OpenCloneContents("First", Panel());
    int closings = 0;
    info->OnClose = [&] { ++closings; };
    info->OpenCloneContents("Second", Panel());
    // Opens a window from within the closing of the same window; the new content must not be swept
    // away with the old.
    info->OnClose = [&] { info->OpenCloneContents("Third", Panel()); };
    Settle();
    // The reference to the first content reads as null once its node has been destroyed.
    EXPECT_FALSE(first);
    info->Close();
    Settle();
    // Replacing the first content ran its handler once, and the later Close did not run it again.
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(Shows("Third") && Shows("Inside"));
}

TEST_F(CommonWindows, ASetterHoldsTheWindowWhileItPlaysOrRefusesToClose) {
    RoutineHandle caller = Main().StartRoutine(info->OpenCmnWindow(setter));
    Settle();
    EXPECT_TRUE(caller.IsRunning());
    // The routine waits for as long as the setter plays; once that ends, the window closes by
    // itself and the caller goes on.
    setter.playing = false;
    Settle();
    EXPECT_FALSE(caller.IsRunning() || Shows("Setter"));

    setter.closable = false;
    info->OpenStandaloneCmnWindow(setter);
    Settle();
    PressBack();
    Settle();
    EXPECT_TRUE(Shows("Setter"));
    // The forced close overrides the setter's refusal, which had stopped the back button.
    info->Close(true);
    Settle();
    EXPECT_FALSE(Shows("Setter"));
    // One disposal for each of the two showings.
    EXPECT_EQ(setter.disposals, 2);
}

TEST_F(CommonWindows, TheLevelSelecterStaysWithinItsBounds) {
    const auto selecter = Make<CmnLevelSelecter>("Unit: {use: Windows/Units/LevelSelecter}");
    std::vector<int> moves;
    selecter->OnValueMoved = [&](int level) { moves.push_back(level); };
    selecter->Init(1, 10);
    // Starting at 1, Down does nothing, Up gives 2 and Max 10. Up and Max at the top are not
    // reported, Down gives 9 and Reset 1. The locked Up afterwards adds nothing.
    for (const char* button : {"Unit/Down", "Unit/Up", "Unit/Max", "Unit/Up", "Unit/Max", "Unit/Down", "Unit/Reset"}) {
        Click(button);
    }
    selecter->SetLock(true);
    Click("Unit/Up");
    EXPECT_THAT(moves, ElementsAre(2, 10, 9, 1));
}

TEST_F(CommonWindows, ARewardClosesOnlyAfterOpeningAndMayChainTheNext) {
    reward->OnClose = [&] { reward->OpenRewardMessage("Next", "second"); };
    Main().StartRoutine(reward->RewardMessage("Title", "first"));
    // This click falls into the opening and is ignored; the same click closes the window once it
    // has settled.
    Click("Reward/CloseArea");
    EXPECT_FALSE(reward->OnBackButton());
    Settle();
    EXPECT_TRUE(Shows("first"));

    Click("Reward/CloseArea");
    Settle();
    Settle();
    EXPECT_TRUE(Shows("second"));
    // The handler was used up by the first closing. If it ran again here, it would open "Next"
    // once more and the window would stay active.
    PressBack();
    Settle();
    EXPECT_FALSE(reward->Owner().ActiveSelf());
}

TEST_F(CommonWindows, AMessageAfterAFailedListShowsItsTextAndNoErrorLine) {
    // With no list to show, the window displays an error line, which the next message has to
    // remove.
    const RoutineHandle list = Main().StartRoutine(reward->OpenRewardList("Gifts", {}, true, RewardWindow::Size::L));
    Settle();
    EXPECT_TRUE(Scenes::Find("Frame/Error"));
    reward->OpenRewardMessage("Title", "message");
    Settle();
    // The message takes over the window but does not release the list's routine, which ends only
    // when the window closes.
    EXPECT_TRUE(Shows("message") && list.IsRunning());
    EXPECT_FALSE(Scenes::Find("Frame/Error"));
    reward->Close();
    Settle();
    EXPECT_FALSE(list.IsRunning());
}

TEST_F(CommonWindows, ClosingTheQuestListEndsItsRoutineAndMovesNowhere) {
    const auto window = Make<CommonInfoWindow>(R"(
Quests:
  use: Windows/Info
  CommonInfoWindow: {questsContent: List}
  children:
    List:
      active: false
      QuestListContent: {iconList: Quests}
      children: {Quests: {EventQuestUI: {iconList: {prefab: Map/Event/QuestRow, folder: .}}}}
)");
    // Closed while the request runs, and then while the player chooses.
    for (const bool answered : {false, true}) {
        // In the first pass no answer is set, so the window closes on a pending request. In the
        // second the answer has arrived and the routine waits for a choice.
        if (answered) {
            network->answers["api/quest/list/1/7"] = R"({"Quests": []})";
        }
        const RoutineHandle quests = Main().StartRoutine(window->OpenCharaStorys("Stories", 7));
        Settle();
        EXPECT_TRUE(quests.IsRunning() && Shows("Stories"));
        window->Close();
        Settle();
        EXPECT_FALSE(quests.IsRunning());
        // Closing is not a choice, so no change of scene may have begun.
        EXPECT_FALSE(GameSceneManager::Instance()->Busy());
    }
    EXPECT_THAT(network->sent, ElementsAre("GET api/quest/list/1/7", "GET api/quest/list/1/7"));
}

TEST_F(CommonWindows, TheGamesWindowListsACharactersStoriesAndSaysWhenThereAreNone) {
    const auto window = Make<CommonInfoWindow>("Quests: {use: Windows/Info}");
    network->answers["api/quest/list/1/7"] = R"({"Quests": []})";
    const RoutineHandle quests = Main().StartRoutine(window->OpenCharaStorys("Stories", 7));
    Settle();
    // An empty list does not end the routine: the window stays with its notice until the player
    // closes it.
    EXPECT_TRUE(quests.IsRunning() && Shows("Stories"));
    EXPECT_TRUE(Shows("There are no stories here yet."));
    window->Close();
    Settle();
    EXPECT_FALSE(quests.IsRunning());
    EXPECT_THAT(network->sent, ElementsAre("GET api/quest/list/1/7"));
}

TEST_F(CommonWindows, AWindowWithoutAQuestListEndsAtOnceAndAsksNothing) {
    // The layout clears questsContent, so the routine has nowhere to put a list and ends before
    // any request goes out.
    const auto window = Make<CommonInfoWindow>("Quests: {use: Windows/Info, CommonInfoWindow: {questsContent: ~}}");
    const RoutineHandle quests = Main().StartRoutine(window->OpenCharaStorys("Stories", 7));
    Step(5);
    EXPECT_FALSE(quests.IsRunning());
    EXPECT_FALSE(Shows("Stories"));
    EXPECT_TRUE(network->sent.empty());
}

} // namespace
} // namespace Tamsel
