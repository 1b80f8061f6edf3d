/*
 * Shows a StageSelectUI drum with a few generated quests and checks where it stops, how its panels
 * shrink and what a tap, a drag, a flick or the detail button does. Enter hands over the quests,
 * fades the drum in and waits until it rests; then a test moves it by touch or by direct calls and
 * reads DisplayPosition, which counts in panels. Panels are found by id, and ids run against the
 * list's order, the last quest having id 0.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/map/classic/StageSelectUI.h"
#include "support/Masters.h"
#include "support/UiTest.h"

namespace Tamsel::Map {
namespace {

/// A drum of the classic map's panels, 132 apart, with its centre line 190 below the top of a 454 high area.
class QuestDrumTest : public Testing::UiTest {
protected:
    QuestDrumTest() {
        Testing::UsePackedMasters();
        drum = Show<StageSelectUI>(R"(
Drum:
  size: [700, 560]
  StageSelectUI: {nodePrefab: Map/Classic/QuestPanel, contents: Quests, needle: Needle, changeButton: Change}
  Animator: {FadeIN: wait 0.1, FadeOUT: wait 0.1}
  children:
    Quests: {anchor: [0.5, 0.5], pivot: top, pos: [0, 190], size: [680, 454], hit: true}
    Needle: {size: [4, 20]}
    Change: {anchor: top-right, size: 80, button: true}
)");
    }

    /// Quests named Q1 to Qn, of the sample's first stage, and the drum entered on `selected`.
    void Enter(int count, int selected = 0) {
        std::vector<QuestDto> quests;
        for (int i = 1; i <= count; ++i) {
            // Qn has the id 100100 + n, which the tap test relies on to tell which quest was
            // chosen.
            quests.push_back({.GroupId = 10, .StageId = 1001, .QuestId = 100100 + i, .Name = "Q" + std::to_string(i)});
        }
        drum->InitQuestUI(quests);
        drum->FadeIn(selected);
        StepSeconds(1);
    }

    // Gives null for an id that has no panel in use, so a test that reads through the result must
    // pick an id near the centre.
    Ref<QuestSelectNode> PanelOf(int id) const {
        const auto& used = drum->Panels().UsePanels;
        const auto found = used.find(id);
        return found == used.end() ? nullptr : found->second;
    }

    // Missing, hidden and windowless panels give the same empty string, so one comparison covers
    // them.
    std::string NameAt(int id) const {
        const Ref<QuestSelectNode> panel = PanelOf(id);
        return panel && panel->Owner().ActiveInHierarchy() && panel->QuestWindow()
                   ? panel->QuestWindow()->Owner().Find("Name")->GetComponent<Text>()->GetText()
                   : "";
    }

    Ref<StageSelectUI> drum;
};

TEST_F(QuestDrumTest, PanelsListTheQuestsFromTheLastAndShrinkAwayFromTheCentre) {
    Enter(4, 1);
    EXPECT_EQ(drum->DispLength(), Vec2(3, 4));
    EXPECT_EQ(drum->Center(), 1);
    // With four quests, Qn stands at id 4 - n: Q4 at 0 and Q1 at 3.
    EXPECT_EQ(NameAt(0), "Q4");
    EXPECT_EQ(NameAt(1), "Q3");
    EXPECT_EQ(NameAt(3), "Q1");
    EXPECT_EQ(NameAt(4), "") << "beyond the list there is no panel to show";
    EXPECT_FLOAT_EQ(PanelOf(1)->Owner().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(PanelOf(0)->Owner().LocalScale().x, 0.7f);
    EXPECT_FLOAT_EQ(PanelOf(3)->Owner().LocalScale().x, 0.5f);
    EXPECT_GT(PanelOf(0)->Owner().AnchoredPosition().y, PanelOf(1)->Owner().AnchoredPosition().y)
        << "lower ids stand above the centre";
    // The scale is 1 at the centre, 0.7 one panel away and 0.5 two away. Halfway between the last
    // two it is 0.6, and far off it stops at 0.3, whichever the side.
    EXPECT_FLOAT_EQ(drum->CalcScaleRatio(1.5f), 0.6f);
    EXPECT_FLOAT_EQ(drum->CalcScaleRatio(-7), 0.3f);
}

TEST_F(QuestDrumTest, TheDrumIsHeldJustBeyondItsEndsAndSnapsBack) {
    Enter(1);
    // One quest leaves 0 as the sole resting place, so a hand-made move to -2 is held at -0.1 and
    // reported as held.
    EXPECT_TRUE(drum->UpdateIcons(-2, false));
    EXPECT_FLOAT_EQ(drum->DisplayPosition(), -0.1f);
    EXPECT_TRUE(drum->UpdateIcons(3, false));
    EXPECT_FLOAT_EQ(drum->DisplayPosition(), 0.1f);
    EXPECT_FALSE(drum->UpdateIcons(3, true)) << "an automatic move is not held";

    // Starts from 0 each time and flicks hard enough either way to run into an end, from where the
    // drum must come back and stop moving by itself.
    for (const float speed : {-5.0f, 5.0f}) {
        drum->UpdateIcons(0, false);
        drum->BeginSwipeMove(speed);
        StepSeconds(2);
        EXPECT_FLOAT_EQ(drum->DisplayPosition(), 0) << speed;
        EXPECT_FALSE(drum->AutoMove());
    }
}

TEST_F(QuestDrumTest, AFlickDeceleratesAndSnapsToAQuest) {
    Enter(6);
    drum->BeginSwipeMove(1.5f);
    StepSeconds(1);
    // After one second the speed has dropped from 1.5 to 1.0, so about 1.25 panels are behind it.
    // The full run is 1.5 × 1.5 / (2 × 0.5) = 2.25 panels and takes three seconds, which leaves
    // time to snap to 2.
    EXPECT_GT(drum->DisplayPosition(), 0.9f);
    StepSeconds(4);
    EXPECT_FLOAT_EQ(drum->DisplayPosition(), 2) << "1.5 panels a second, braked by 0.5, runs 2.25 panels";

    drum->UpdateIcons(2.4f, false);
    drum->BeginCompensation();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(drum->DisplayPosition(), 2);
}

TEST_F(QuestDrumTest, ATapCentresASidePanelAndChoosesTheCentredOne) {
    Enter(3);
    std::vector<int> chosen;
    drum->OnClickCallBack = [&](QuestDto quest) { chosen.push_back(quest.QuestId); };

    // Panel 1 is beside the centre, so this tap just starts a move toward it, caught midway after
    // a quarter of a second.
    Tap(Ref<Node>(&PanelOf(1)->Owner()));
    EXPECT_TRUE(chosen.empty());
    StepSeconds(0.25f);
    EXPECT_GT(drum->DisplayPosition(), 0.2f);
    EXPECT_LT(drum->DisplayPosition(), 0.8f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(drum->DisplayPosition(), 1);

    // The same panel is now the centred one. Of three quests, id 1 is Q2, hence 100102.
    Tap(Ref<Node>(&PanelOf(1)->Owner()));
    EXPECT_EQ(chosen, std::vector<int>{100102});
}

TEST_F(QuestDrumTest, ADragFollowsTheFingerAndASlowReleaseSnaps) {
    Enter(5);
    const Vec2 middle = CenterOf(Ref<Node>(&PanelOf(0)->Owner()));
    Press(middle);
    MoveTo(middle + Vec2(0, 20));
    MoveTo(middle + Vec2(0, 150));
    EXPECT_TRUE(drum->Draging());
    // The way is measured from the press, not from the first short move: 150 over panels 132 apart
    // is about 1.14, which snaps to 1 on release.
    EXPECT_NEAR(drum->DisplayPosition(), 150.0f / drum->PanelSize(), 0.05f);
    Release();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(drum->DisplayPosition(), 1);
}

TEST_F(QuestDrumTest, TheDetailButtonSwitchesEveryPanelAndThoseThatComeLater) {
    Enter(6);
    const auto detailShown = [&](int id) { return PanelOf(id)->QuestWindow()->Owner().Find("Lines")->ActiveSelf(); };
    EXPECT_FALSE(detailShown(0));
    drum->Owner().Find("Change")->GetComponent<Button>()->Click();
    EXPECT_EQ(drum->_DispQuestDetail(), DispQuestDetail::MissionInfo);
    EXPECT_TRUE(detailShown(0) && detailShown(1));
    // Turns the drum to its far end, where panel 5 gets its quest after the button was pressed and
    // must take over the chosen look.
    drum->UpdateIcons(5, true);
    EXPECT_TRUE(detailShown(5)) << "a panel given its quest later";
    drum->Owner().Find("Change")->GetComponent<Button>()->Click();
    EXPECT_FALSE(detailShown(5));
}

} // namespace
} // namespace Tamsel::Map
