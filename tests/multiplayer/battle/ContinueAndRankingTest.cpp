/*
 * Drives the multiplayer continue window and the battle ranking list as a player would see them,
 * by pressing their buttons, stepping time and reading the texts and nodes on screen. The window
 * tests open the window with a moment for the free continue, press through its pages and compare
 * the results that reach the OnResult callback. The ranking tests feed in a made-up room of five
 * players and look at the rows and icons that come out. Time moves only through the step calls, so
 * the waits in each test decide which page is showing.
 */
#include "api/realtime/Responses.h"
#include "app/main/GameMainManager.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "multiplayer/battle/MultiBattleRankingUI.h"
#include "multiplayer/battle/MultiContinueWindow.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/UserData.h"

#include <gtest/gtest.h>

namespace Tamsel::Multi {
namespace {

using Result = MultiContinueContents::Result;

/// The continue window over the co-operative quarry's easy quest, whose paid continue costs ten gems.
class ContinueWindowTest : public Testing::PlayerTest {
protected:
    // The quest is set before any test calls Open, since the price of the paid continue depends on
    // it.
    ContinueWindowTest() {
        window = Make<MultiContinueWindow>("Continue: {Multi::MultiContinueWindow: {_prefab: Multi/ContinueContents}}");
        window->Quest = QuestMasterItemEx::Find(105, 10501, 100);
        Step();
    }

    // PlayIn takes a point on the unscaled clock, not a duration. The half second stepped here
    // counts against it, so after Open(5) about 4.5 seconds are left. The contents are fetched
    // only after that step, and again on every opening.
    void Open(float secondsAhead) {
        window->PlayIn(static_cast<float>(Time::UnscaledNow()) + secondsAhead);
        window->OnResult = [this](Result result) { reported.push_back(result); };
        StepSeconds(0.5f);
        contents = window->Contents();
        ASSERT_TRUE(contents);
    }

    MultiContinueStep Shown() const {
        // With no current step this gives a value that equals no real step, so a comparison fails
        // instead of following a null pointer.
        return contents->StepNow() ? contents->StepNow()->Step : static_cast<MultiContinueStep>(-1);
    }
    std::string Counter() const { return contents->Owner().Find("Waiting/Counter")->GetComponent<Text>()->GetText(); }
    static void Press(const Ref<UIButtonObj>& button) { button->Owner().GetComponent<Button>()->Click(); }
    bool InfoOpen() const { return Main().InfoWnd()->Owner().ActiveSelf(); }

    Ref<MultiContinueWindow> window;
    Ref<MultiContinueContents> contents;
    // Collects the results in the order they arrive, so a test can tell a missing report from a
    // repeated one.
    std::vector<Result> reported;
};

TEST_F(ContinueWindowTest, TheCountdownRunsDownToTheFreeContinueWhichTheContinueButtonThenChoosesAtOnce) {
    Open(90.5f);
    EXPECT_EQ(Shown(), MultiContinueStep::Normal);
    // 90.5 seconds less the half second spent in Open leaves 90, shown as 1:30.
    EXPECT_EQ(Counter(), "1:30");
    StepSeconds(1);
    EXPECT_EQ(Counter(), "1:29");
    StepSeconds(80.5f);
    // About 8.5 seconds are left here, so the counter rounds up to 9.
    EXPECT_EQ(Counter(), "0:9") << "seconds without a leading zero";
    StepSeconds(10);
    EXPECT_EQ(Shown(), MultiContinueStep::EnableFreeContinue);

    // Both presses happen without a step between them, while the first choice is still to be
    // reported. The wait afterwards gives a second report time to show up, if there were one.
    Press(contents->ContinueBtn());
    Press(contents->HomeBtn());
    StepSeconds(0.5f);
    EXPECT_EQ(reported, (std::vector<Result>{Result::FreeContinue})) << "the first choice, once";
    EXPECT_FALSE(window->Busy());
    EXPECT_FALSE(InfoOpen());
}

TEST_F(ContinueWindowTest, ThePaidContinueAsksFirstAndTheFreeContinueTakesOverItsQuestion) {
    // Five seconds are long enough to open the question and short enough for the next wait to run
    // past the free continue's time while it is showing.
    Open(5);
    Press(contents->ContinueBtn());
    EXPECT_EQ(Shown(), MultiContinueStep::ContinueConfirm);
    EXPECT_FALSE(contents->InvalidContinue());
    EXPECT_TRUE(contents->YesBtn()->Enable());
    const std::string question = contents->Owner().Find("Pay/Question")->GetComponent<Text>()->GetText();
    EXPECT_NE(question.find("10"), std::string::npos) << question;
    StepSeconds(5);
    EXPECT_EQ(Shown(), MultiContinueStep::EnableFreeContinue) << "the free continue's time came during the question";

    Press(contents->NoBtn());
    EXPECT_EQ(Shown(), MultiContinueStep::EnableFreeContinue)
        << "No asks for the waiting page, which is now the free one";
    EXPECT_TRUE(reported.empty());
}

TEST_F(ContinueWindowTest, WithFewerGemsThanTheContinueCostsYesIsDisabledOnlyOnItsQuestion) {
    // Nine gems are one short of the price. The answer has to be in place before LoadPlayer, and
    // the player loaded before the window opens.
    network->answers["api/user/itemdata"] = R"({"items": [{"itemID": {"category": "Gem", "id": 1002}, "num": 9}]})";
    LoadPlayer();
    Open(60);
    EXPECT_TRUE(contents->InvalidContinue());
    Press(contents->ContinueBtn());
    EXPECT_FALSE(contents->YesBtn()->Enable());
    // No leads back to the waiting page, where Retire can be pressed. Both questions share one Yes
    // button, so the disabled state must be lifted when the other question appears.
    Press(contents->NoBtn());
    Press(contents->RetireBtn());
    EXPECT_EQ(Shown(), MultiContinueStep::RetireConfirm);
    EXPECT_TRUE(contents->YesBtn()->Enable());
}

TEST_F(ContinueWindowTest, RetireNeedsTwoPressesHomeOneAndPlayOutReportsNothing) {
    struct Case {
        std::vector<const char*> presses;
        std::vector<Result> reported;
    };
    // A single Retire only opens its question and reports nothing; the second press confirms it.
    // All cases run on the same window, which also shows that it can be opened again after each
    // way of closing.
    for (const Case& c : {Case{{"Retire"}, {}}, Case{{"Retire", "Retire"}, {Result::Retire}},
                          Case{{"Home"}, {Result::Home}}, Case{{"Continue", "Yes"}, {Result::Continue}}}) {
        // Results of the previous case would otherwise be compared with this one, as every opening
        // appends to the same list.
        reported.clear();
        // A minute keeps the free continue out of reach, so Continue leads to the paid question.
        Open(60);
        for (const char* press : c.presses) {
            const std::string name = press;
            Press(name == "Retire"     ? contents->RetireBtn()
                  : name == "Home"     ? contents->HomeBtn()
                  : name == "Continue" ? contents->ContinueBtn()
                                       : contents->YesBtn());
        }
        StepSeconds(0.5f);
        EXPECT_EQ(reported, c.reported) << c.presses.size() << c.presses.front();
        window->PlayOut();
        StepSeconds(0.5f);
        EXPECT_EQ(reported, c.reported) << "PlayOut tells of nothing";
        EXPECT_FALSE(window->Busy());
        EXPECT_FALSE(InfoOpen());
    }
}

Entities::PlayerInfo Entry(int userId, int rank) {
    Entities::PlayerInfo player;
    player.UserId = userId;
    player.Rank = rank;
    player.Name = "Player " + std::to_string(userId);
    // Better ranks get larger values: rank 1 has 5000 and rank 5 has 1000.
    player.Contribution = 1000 * (6 - rank);
    player.TotalDamage = 10000 * (6 - rank);
    player.UserRank = rank;
    return player;
}

// The own player comes second, behind own + 1. Ids therefore do not follow the ranks, and a row
// picked by position instead of by id would show up.
Message::RankingResponse RoomOfFive(int own) {
    Message::RankingResponse ranking;
    ranking.Players = std::vector<Entities::PlayerInfo>{Entry(own + 1, 1), Entry(own, 2), Entry(own + 2, 3),
                                                        Entry(own + 3, 4), Entry(own + 4, 5)};
    return ranking;
}

TEST_F(ContinueWindowTest, TheOwnRankIsShownOutOfThePlayersAndAnEmptyRankingChangesNothing) {
    Open(60);
    contents->OnRankingUpdate(RoomOfFive(Player().UserId));
    EXPECT_EQ(contents->Owner().Find("Standing/Rank/Value")->GetComponent<Text>()->GetText(), "2/5");
    // Rank 2 gives 1000 * (6 - 2) = 4000.
    EXPECT_EQ(contents->Owner().Find("Standing/Contribution/Value")->GetComponent<Text>()->GetText(), "4000");
    contents->OnRankingUpdate(Message::RankingResponse{});
    EXPECT_EQ(contents->Owner().Find("Standing/Rank/Value")->GetComponent<Text>()->GetText(), "2/5");
}

class RankingListTest : public Testing::PlayerTest {
protected:
    // The board needs a canvas above it, so that is made first and passed as the parent.
    RankingListTest() {
        const Ref<Node> screen = Spawn<Canvas>("Screen")->Owner();
        list =
            Make<MultiBattleRankingUI>("Board: {size: [600, 460], children: {List: {use: Multi/RankingList}}}", screen);
        list->Open();
        Step();
    }

    Ref<MultiBattleRankingUI> list;
};

TEST_F(RankingListTest, TheFirstThreePlacesShowMedalsTheOthersNumbersAndTheOwnRowIsPinnedApart) {
    const int own = Player().UserId;
    list->OnRankingLoaded(RoomOfFive(own));
    Step(2);
    std::map<int, std::pair<bool, bool>> shown;
    for (const Ref<MultiRankingNode>& row : list->Owner().GetComponentsInChildren<MultiRankingNode>()) {
        // Leaves out inactive rows and the own row pinned under another parent, which would
        // otherwise overwrite the entry with the same user id.
        if (row->Owner().ActiveInHierarchy() && row->Owner().Parent()->Name() == "Content") {
            shown[row->UserId()] = {row->Owner().Find("Medal")->ActiveSelf(), row->Owner().Find("Place")->ActiveSelf()};
        }
    }
    // How many rows are visible depends on the height of the list, so only three are required and
    // the fourth place is checked only if it is there.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[own + 1], std::make_pair(true, false));
    EXPECT_EQ(shown[own + 2], std::make_pair(true, false));
    if (shown.contains(own + 3)) {
        EXPECT_EQ(shown[own + 3], std::make_pair(false, true)) << "a fourth place has no medal";
    }
    const Ref<MultiRankingNode> mine = list->Mine().Node();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->UserId(), own);
    EXPECT_EQ(mine->Owner().Parent()->Name(), "Own");
    EXPECT_TRUE(mine->Owner().Find("You")->ActiveSelf());
}

TEST_F(RankingListTest, EachLoadAsksForTheIconsAgainAndARowGetsOnlyItsOwnPlayersIcon) {
    const int own = Player().UserId;
    // An empty sprite is enough, because only whether the image is enabled is checked.
    const auto face = std::make_shared<Sprite>();
    list->OnRankingLoaded(RoomOfFive(own));
    Step();
    const Ref<Image> mine = list->Mine().Node()->Owner().Find("Face")->GetComponent<Image>();
    EXPECT_FALSE(mine->IsEnabled());
    list->OnUserIconLoaded(own + 1, face);
    EXPECT_FALSE(mine->IsEnabled()) << "another player's icon";
    list->OnUserIconLoaded(own, face);
    EXPECT_TRUE(mine->IsEnabled());

    // The same image is watched across both loads. It has to be switched off within the call
    // itself, as no step follows.
    list->OnRankingLoaded(RoomOfFive(own));
    EXPECT_FALSE(mine->IsEnabled()) << "the row waits for its icon again";
    list->OnUserIconLoaded(own, face);
    EXPECT_TRUE(mine->IsEnabled()) << "after a second load the own row shows its icon again";
    // Once its icon has arrived the own row must leave the waiting list; rows of other players may
    // still be in it.
    for (const Ref<MultiRankingNode>& row : list->Rows().WaitIconLoad()) {
        EXPECT_NE(row->UserId(), own);
    }
}

} // namespace
} // namespace Tamsel::Multi
