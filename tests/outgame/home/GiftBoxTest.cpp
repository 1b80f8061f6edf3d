/*
 * Checks the gift box: paging, receiving, the history and closing, along with the text and gauge
 * of a single row. Each test first scripts the answers of the network, then opens the box and
 * presses its buttons, and reads the outcome from the sent requests, the player's items and the
 * recorded updates. An address left without an answer keeps its request running, which is how the
 * tests hold the box in its locked state.
 */
#include "outgame/home/gift/GiftBoxWindow.h"
#include "support/ScriptedNetwork.h"

#include "app/main/GameMainManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogListener.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "support/PlayerTest.h"
#include "ui/paging/UIArrowPager.h"
#include "ui/windows/RewardWindow.h"
#include "userdata/UserData.h"

namespace Tamsel::Home::Gift {
namespace {

// Writes the server's answer for one page of gifts. The unique ids are 100 times the page plus the
// index, so the second gift of page 2 is 201, and ids stay distinct between pages up to 100 gifts
// each. Doubled braces are literal ones to the formatter.
std::string Page(int page, int pageMax, int gifts) {
    std::string rows;
    for (int i = 0; i < gifts; ++i) {
        rows += fmt::format(R"({}{{"uniqueID": {}, "itemID": {{"category": "Gem", "id": 1002}}, "count": 5,
                               "caption": "A gift", "limit": 60}})",
                            i ? "," : "", 100 * page + i);
    }
    return fmt::format(R"({{"page": {}, "pageMax": {}, "gifts": [{}]}})", page, pageMax, rows);
}

class GiftBoxTest : public Testing::PlayerTest {
protected:
    // Makes a new box each time and drops the previous reference. The callback is attached before
    // the box is switched on, so a report made while opening would be recorded too.
    void Open() {
        box = Instantiate(Resources::Load<GiftBoxWindow>("Home/GiftBox"));
        box->OnGiftUpdate = [this](bool remains) { updates.push_back(remains); };
        box->Owner().SetActive(true);
        StepSeconds(1);
    }
    // Counts the requests that contain the text anywhere, so "pagelist" covers all pages and
    // "pagelist/3" also page 30.
    int Sent(std::string_view path) const {
        return static_cast<int>(std::ranges::count_if(
            network->sent, [&](const std::string& request) { return request.find(path) != std::string::npos; }));
    }
    void Arrow(bool right) const { box->Owner().GetComponentInChildren<UIArrowPager>()->OnArrowClick(right); }
    // Gives the first active button of that name, or null if there is none. With several rows,
    // "Get" is the one of the first row.
    Ref<Button> ButtonNamed(std::string_view name) const {
        for (const Ref<Button>& button : box->Owner().GetComponentsInChildren<Button>()) {
            if (button->Owner().Name() == name) {
                return button;
            }
        }
        return nullptr;
    }

    /// Opens a box of that many gifts and receives the first, which the server answers with that error and a page
    /// of one gift.
    void ReceiveOneOf(int gifts, const char* error) {
        network->answers["api/gift/pagelist/1"] = Page(1, 1, gifts);
        Open();
        // The answer replaces the page shown with one gift, whatever number the box began with:
        // one gift stays one, and two become one. It must be set before the click that asks for
        // it.
        network->answers["api/gift/open"] =
            fmt::format(R"({{"getItemError": "{}", "pageInfo": {}}})", error, Page(1, 1, 1));
        ButtonNamed("Get")->Click();
        StepSeconds(2);
    }

    Ref<GiftBoxWindow> box;
    // What the box reported after each receive: true while gifts remain, false once it is empty.
    std::vector<bool> updates;
};

// The values stand on both sides of each change of unit. Parts of a unit are cut off, so 1439
// minutes, one short of a day, read as 23 hours. Zero is a limit that has run down, while -1 means
// that there is none.
TEST_F(GiftBoxTest, TheLimitReadsInDaysHoursOrMinutes) {
    for (const auto& [minutes, text] : {std::pair{-1, "No time limit"},
                                        {0, "0 min left"},
                                        {59, "59 min left"},
                                        {60, "1 h left"},
                                        {1439, "23 h left"},
                                        {1440, "1 d left"}}) {
        EXPECT_EQ(GiftPanelCtrl::MakeLimitText(minutes), text) << minutes;
    }
}

TEST_F(GiftBoxTest, AnEmptyBoxSaysSoAndReceivesNothing) {
    // An empty box has 0 as its last page, yet the page shown remains 1.
    network->answers["api/gift/pagelist/1"] = Page(1, 0, 0);
    Open();
    EXPECT_TRUE(box->Opened());
    EXPECT_EQ(box->Page(), 1);
    EXPECT_FALSE(ButtonNamed("All")->IsInteractable()) << "it looks as idle as it is";
    ButtonNamed("All")->Click();
    StepSeconds(1);
    EXPECT_EQ(Sent("bulkopen"), 0);
}

TEST_F(GiftBoxTest, AnArrowWhileAPageLoadsIsIgnored) {
    network->answers["api/gift/pagelist/1"] = Page(1, 3, 2);
    Open();
    Arrow(true); // page 2 is never answered, so it stays loading
    Step(2);
    EXPECT_TRUE(box->Lock());
    Arrow(true);
    Step(2);
    // The page number moves on when the page is asked for and not when it arrives, so it is
    // already 2. A second arrow that was obeyed would have asked for page 3.
    EXPECT_EQ(box->Page(), 2);
    EXPECT_EQ(Sent("pagelist/3"), 0);
}

TEST_F(GiftBoxTest, TheArrowsStopAtTheFirstAndTheLastPage) {
    network->answers["api/gift/pagelist/1"] = Page(1, 1, 1);
    Open();
    Arrow(false);
    Arrow(true);
    Step(2);
    EXPECT_EQ(box->Page(), 1);
    // The one request is that of the opening. Neither arrow wraps around to the other end.
    EXPECT_EQ(Sent("pagelist"), 1);
}

TEST_F(GiftBoxTest, AReceiveThatAllFailedKeepsTheGiftAndSaysSo) {
    ReceiveOneOf(1, "AllFailed");
    EXPECT_TRUE(Main().IsSystemMessageBusy());
    // The update still says that gifts remain, and the 70 free gems that the player began with are
    // unchanged.
    EXPECT_EQ(updates, std::vector{true});
    EXPECT_EQ(Player().HasItems()[ItemID::Gem(GemCategory::Free)], 70);
}

TEST_F(GiftBoxTest, ARowWaitsWhileAReceiveRuns) {
    network->answers["api/gift/pagelist/1"] = Page(1, 1, 2);
    Open();
    // The first receive is never answered, so it stays running.
    std::vector<Ref<Button>> gets;
    // ButtonNamed would give only the first row's button, and this test needs both.
    for (const Ref<Button>& button : box->Owner().GetComponentsInChildren<Button>()) {
        if (button->Owner().Name() == "Get") {
            gets.push_back(button);
        }
    }
    ASSERT_EQ(gets.size(), 2u);
    gets[0]->Click();
    Step(2);
    // Makes sure that the first receive is running, since otherwise the second click would prove
    // nothing.
    ASSERT_TRUE(box->Lock());
    gets[1]->Click();
    Step(2);
    EXPECT_EQ(Sent("api/gift/open"), 1);
    ButtonNamed("Close")->Click();
    StepSeconds(1);
    EXPECT_TRUE(box->Owner().ActiveSelf()) << "nor does it close meanwhile";
}

TEST_F(GiftBoxTest, ReceivingTheLastGiftClearsTheBadgeAndCounts) {
    network->answers["api/gift/pagelist/1"] = Page(1, 1, 1);
    Open();
    // The opened items tell the gain of 5 and the updated items the new total of 75, which the
    // player's data takes over. The page sent along is empty, so no further page request is needed
    // to clear the list.
    network->answers["api/gift/open"] = fmt::format(
        R"({{"openItems": [{{"itemID": {{"category": "Gem", "id": 1002}}, "num": 5}}],
             "updatedItems": [{{"itemID": {{"category": "Gem", "id": 1002}}, "num": 75}}], "pageInfo": {}}})",
        Page(1, 0, 0));
    ButtonNamed("Get")->Click();
    StepSeconds(2);
    ASSERT_TRUE(Main().RewardWnd()->Owner().ActiveInHierarchy());
    Main().RewardWnd()->Close();
    StepSeconds(1);
    EXPECT_EQ(updates, std::vector{false});
    EXPECT_EQ(Player().HasItems()[ItemID::Gem(GemCategory::Free)], 75);
    const Ref<Button> row = ButtonNamed("Get");
    // The row may be gone or merely switched off; either passes.
    EXPECT_FALSE(row && row->Owner().ActiveInHierarchy()) << "the page that the answer gave is shown, empty";
    EXPECT_FALSE(ButtonNamed("All")->IsInteractable());
}

TEST_F(GiftBoxTest, ARowWithoutATotalShowsNothingDone) {
    const Ref<GiftPanelCtrl> row = Make<GiftPanelCtrl>(R"(
Row:
  GiftPanelCtrl: {progressSlider: Gauge}
  Animator: {In: fade-in 0.1}
  children:
    Gauge: {use: Common/Slider}
)");
    // A default gift has a total of 0, and the gauge must then read 0 without dividing by it. With
    // 1 of 2 done it stands at a half.
    row->SetGift({});
    EXPECT_EQ(row->Owner().GetComponentInChildren<Slider>()->Value(), 0);
    GiftPanelIconStatus half;
    half._currentNum = 1;
    half._totalNum = 2;
    row->SetGift(half);
    EXPECT_FLOAT_EQ(row->Owner().GetComponentInChildren<Slider>()->NormalizedValue(), 0.5f);
}

TEST_F(GiftBoxTest, ClosingAlsoClosesTheRewardWindow) {
    network->answers["api/gift/pagelist/1"] = Page(1, 1, 1);
    Open();
    Main().RewardWnd()->OpenRewardMessage("Gifts received", "Gems x5");
    Step(2);
    // Switching the node off is all that closes the box here, so the reward window has to go by
    // the box's own reaction to it.
    box->Owner().SetActive(false);
    StepSeconds(1);
    EXPECT_FALSE(box->Opened());
    EXPECT_FALSE(Main().RewardWnd()->Owner().ActiveInHierarchy());
}

TEST_F(GiftBoxTest, TheHistoryAnsweredAfterTheBoxClosedShowsNothingThere) {
    std::vector<std::string> warnings;
    // The listener writes to the list above and is declared after it, so it is destroyed first and
    // cannot write to a list that is gone.
    const Engine::Log::Listener listener([&](const Engine::Log::Entry& entry) {
        if (entry.level == Engine::Log::Level::Warning) {
            warnings.push_back(entry.text);
        }
    });
    network->answers["api/gift/pagelist/1"] = Page(1, 1, 1);
    network->answers["api/gift/giftlog/1"] = R"({"page": 1, "pageMax": 1, "giftLogs": []})";
    Open();
    // The screen beneath leaves while the history is on its way.
    ButtonNamed("Log")->Click();
    // No step lies between the click and the closing, so the answer can only come to a closed box.
    // The loading display must still end, or it would stay over the screen.
    box->Owner().SetActive(false);
    StepSeconds(1);
    EXPECT_FALSE(Main().NowLoading());
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    Open();
    EXPECT_TRUE(ButtonNamed("All")->Owner().ActiveInHierarchy()) << "it opens on the gifts again";
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(GiftBoxTest, APartlyFailedReceiveSaysThatSomeItemsWait) {
    ReceiveOneOf(2, "PartiallyFailed");
    // The list of received items cannot show this, so the reward window's separate error text is
    // looked up by name.
    const Ref<Node> error = Scenes::Find("Error");
    ASSERT_TRUE(error) << "the reward window tells it";
    EXPECT_THAT(error->GetComponent<Text>()->PlainText(), testing::StartsWith("Some items did not fit."));
}

} // namespace
} // namespace Tamsel::Home::Gift
