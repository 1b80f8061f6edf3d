/*
 * Gives one quest panel a series of quest records and reads back which window it opens and what
 * that window shows. Small master tables written in the fixture decide the map type, the reward
 * and the opening item, while the record brings the quest type, status, lock and missions. Give
 * wraps a record as QuestData, sets it and lets a frame pass, and since a window can go with its
 * quest, the tests fetch the window again after each call.
 */
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "outgame/map/classic/QuestSelectNode.h"
#include "support/ContentTest.h"
#include "support/Masters.h"

namespace Tamsel::Map {
namespace {

/// One panel of the quest drum, given quests of a story map, of a map for several players, and locked ones.
class QuestPanelTest : public Testing::ContentTest {
protected:
    QuestPanelTest() {
        // Quest 1 has a first-clear reward of 50 gems, quest 2 opens for three items, quest 3
        // names an opening item that has no row, and quest 4 lies on a Multi map. Each row stands
        // for one branch below, so a change here moves what the tests reach.
        Testing::UseMasters(R"(
WorldMapMaster: [{GroupId: 10, MapGroup: 1, MapType: Story}, {GroupId: 80, MapGroup: 8, MapType: Multi}]
QuestMaster:
  - {GroupId: 10, StageId: 1001, QuestId: 1, ClearRewardId: 1}
  - {GroupId: 10, StageId: 1001, QuestId: 2, OpenItemId: 5}
  - {GroupId: 10, StageId: 1001, QuestId: 3, OpenItemId: 6}
  - {GroupId: 80, StageId: 8001, QuestId: 4}
ClearRwardMaster: {ClearRwardId: 1, QuestDropType: First, ItemCategoryId: Gem, ItemId: 1002, Count: 50}
OpenItemMaster: {OpenItemId: 5, ItemCategoryId: Coin, ItemId: 2002, ItemNum: 3}
)");
        panel = Make<QuestSelectNode>("Panel: {use: Map/Classic/QuestPanel}");
        Step();
    }

    void Give(QuestDto record) {
        panel->SetQuest(std::make_shared<QuestData>(std::move(record)));
        Step();
    }

    // The path must lead to a node with a Text, as the result is read without a check.
    static std::string TextOf(const Ref<Node>& window, std::string_view path) {
        return window->Find(path)->GetComponent<Text>()->GetText();
    }

    static bool Shown(const Ref<Node>& window, std::string_view path) { return window->Find(path)->ActiveSelf(); }

    Ref<QuestSelectNode> panel;
};

TEST_F(QuestPanelTest, EachKindOfQuestGetsItsWindow) {
    Give({.GroupId = 10,
          .StageId = 1001,
          .QuestId = 1,
          .QuestType = QuestType::Story,
          .Name = "Prologue",
          .Status = ProgressStatus::Cleared});
    ASSERT_TRUE(panel->StoryWindow());
    EXPECT_FALSE(panel->QuestWindow() || panel->DifficultyWindow());
    const Ref<Node> story(&panel->StoryWindow()->Owner());
    EXPECT_EQ(TextOf(story, "Name"), "Prologue");
    EXPECT_TRUE(Shown(story, "Got")) << "a story's reward is taken once it is clear";
    EXPECT_TRUE(Shown(story, "State/Clear") && !Shown(story, "State/New"));

    // The type is Quest, as for the battle below; the Multi map of group 80 is what brings the
    // difficulty window.
    Give({.GroupId = 80,
          .StageId = 8001,
          .QuestId = 4,
          .QuestType = QuestType::Quest,
          .Name = "Hard",
          .Status = ProgressStatus::Cleared});
    ASSERT_TRUE(panel->DifficultyWindow());
    EXPECT_FALSE(panel->StoryWindow()) << "the story window went with its quest";
    // The old window is gone from the tree, not just hidden, or there would be two children.
    EXPECT_EQ(panel->Owner().Find("Window")->ChildCount(), 1);
    EXPECT_EQ(TextOf(Ref<Node>(&panel->DifficultyWindow()->Owner()), "Name"), "Hard");

    // Quest 1 again and still Cleared, but as a battle instead of a story, so the same reward now
    // counts as not yet taken.
    Give({.GroupId = 10,
          .StageId = 1001,
          .QuestId = 1,
          .QuestType = QuestType::Quest,
          .Name = "Battle",
          .Status = ProgressStatus::Cleared});
    ASSERT_TRUE(panel->QuestWindow());
    EXPECT_FALSE(Shown(Ref<Node>(&panel->QuestWindow()->Owner()), "Got")) << "a battle's is taken once complete";
}

TEST_F(QuestPanelTest, ALockedQuestShowsWhatOpensItOrWhyItIsShut) {
    Give({.GroupId = 10, .StageId = 1001, .QuestId = 2, .QuestType = QuestType::Quest, .IsLock = true});
    const Ref<Node> ticketed(&panel->QuestWindow()->Owner());
    // Opening item 5 has a row, so the ticket takes the place of the message, with the needed 3
    // beside the 0 owned.
    EXPECT_TRUE(Shown(ticketed, "Locked") && Shown(ticketed, "Locked/Ticket") && !Shown(ticketed, "Locked/Message"));
    EXPECT_EQ(TextOf(ticketed, "Locked/Ticket/Need"), "3");
    EXPECT_EQ(TextOf(ticketed, "Locked/Ticket/Have"), "0");
    EXPECT_TRUE(panel->Owner().Find("Blind")->ActiveSelf()) << "none of the three items is owned";

    // Opening item 6 has no row to show a ticket from, so the panel falls back to the record's own
    // message.
    Give({.GroupId = 10,
          .StageId = 1001,
          .QuestId = 3,
          .QuestType = QuestType::Quest,
          .IsLock = true,
          .Message = "Clear the stage before"});
    const Ref<Node> shut(&panel->QuestWindow()->Owner());
    EXPECT_TRUE(Shown(shut, "Locked/Message") && !Shown(shut, "Locked/Ticket"));
    EXPECT_EQ(TextOf(shut, "Locked/Message"), "Clear the stage before");

    // The same panel gets an open quest after two locked ones, so both the lock and the blind have
    // to be taken back.
    Give({.GroupId = 10, .StageId = 1001, .QuestId = 1, .QuestType = QuestType::Quest});
    EXPECT_FALSE(Shown(Ref<Node>(&panel->QuestWindow()->Owner()), "Locked"));
    EXPECT_FALSE(panel->Owner().Find("Blind")->ActiveSelf());
}

TEST_F(QuestPanelTest, MissionLinesLightTheirBallsAndExtraResultsAreLeftOut) {
    auto missions = std::make_shared<QuestMissionDto>();
    // Clear and Complete both light a ball and None does not. The window has three balls and
    // lines, so the fourth result has no place to go.
    missions->QuestMissionResults = {{1, MissionStatus::Clear, "Win within 5 turns"},
                                     {2, MissionStatus::None, "Link 7 panels at once"},
                                     {3, MissionStatus::Complete, "Win with 60% HP or more"},
                                     {4, MissionStatus::Clear, "One line too many"}};
    Give({.GroupId = 10, .StageId = 1001, .QuestId = 1, .QuestType = QuestType::Quest, .QuestMissionDto = missions});
    const Ref<Node> window(&panel->QuestWindow()->Owner());
    EXPECT_TRUE(Shown(window, "Balls/Star1/Lit") && !Shown(window, "Balls/Star2/Lit") &&
                Shown(window, "Balls/Star3/Lit"));
    // The line's text is filled in even while the balls are the part that shows.
    EXPECT_EQ(TextOf(window, "Lines/Line2"), "Link 7 panels at once");
    // The lines and the balls take turns: switching to the missions hides the balls.
    panel->ChangeQuestDetail(DispQuestDetail::MissionInfo);
    EXPECT_TRUE(Shown(window, "Lines") && !Shown(window, "Balls"));

    panel->SetQuest(nullptr);
    EXPECT_FALSE(panel->Owner().ActiveSelf()) << "a panel without a quest hides";
}

} // namespace
} // namespace Tamsel::Map
