/*
 * Covers three small parts of the story's interface: the window that shows an item, an entry of
 * the backlog and the quest panel. Each test builds its nodes from an inline template, calls the
 * component directly and reads the outcome back from the nodes. Text that holds a backslash
 * followed by an n must come out with a real line break.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/quest/QuestRows.h"
#include "story/windows/ScenarioItemWindow.h"
#include "story/windows/ScenarioLogController.h"
#include "story/windows/SkipWindowController.h"
#include "support/ContentTest.h"
#include "support/ExpectedErrors.h"

namespace Tamsel {
namespace {

using ScenarioSideWindowsTest = Testing::ContentTest;

TEST_F(ScenarioSideWindowsTest, TheItemWindowWaitsLeavesAndThenRemovesItself) {
    // Its arrival sounds from the story's sheet, which only the story scene loads.
    Testing::ExpectLoggedError("the sound category STORY has no setting");
    const Ref<ScenarioItemWindow> window = Make<ScenarioItemWindow>("Window: {use: Story/ItemWindow}");
    window->InstantiateItem(Make("Icon: {size: [200, 200], image: Common/Card}"));
    ASSERT_TRUE(window->ItemRect());
    window->SetSize({480, 320});
    EXPECT_EQ(window->ItemRect()->Size(), Vec2(480, 320));

    window->Play("In");
    // Two frames into "In" the window is still arriving; only after the arrival has played does
    // IsWait hold, and that is not yet the end.
    Step(2);
    EXPECT_FALSE(window->IsWait());
    StepSeconds(1);
    EXPECT_TRUE(window->IsWait());
    EXPECT_FALSE(window->IsFinished());

    window->Play(window->EndAnimation());
    Step(2);
    // The window must still exist when IsFinished is read. It destroys itself later, and from then
    // on the reference tests as false.
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsFinished());
    StepSeconds(1);
    EXPECT_FALSE(window) << "its marker has risen to the top of the display";
}

TEST_F(ScenarioSideWindowsTest, AWindowWithoutAnIconRectangleTakesNoSize) {
    const Ref<ScenarioItemWindow> window = Make<ScenarioItemWindow>("Window: {use: Story/ItemWindow}");
    // Unlike the icon of the test above, this one has no image, and the window finds no rectangle
    // to keep.
    window->InstantiateItem(Make("Icon: {size: [200, 200]}"));
    EXPECT_FALSE(window->ItemRect());
    // Both calls have to pass without a rectangle to work on; the test fails only if one of them
    // throws or crashes.
    window->SetSize({480, 320});
    window->SetIcon(nullptr);
}

TEST_F(ScenarioSideWindowsTest, ABacklogEntryWritesNameAndLineAndTheMachinesFontOnlyWhenAsked) {
    const Ref<Node> entry = Make("Entry: {use: Story/LogEntry}");
    const Ref<ScenarioLogController> log = entry->GetComponent<ScenarioLogController>();
    const Ref<Text> line = entry->Find("Line")->GetComponent<Text>();
    const Font plain = line->Style().font;
    log->SetSenarioLog("Rowan", "one\\ntwo", false);
    EXPECT_EQ(entry->Find("Name")->GetComponent<Text>()->GetText(), "Rowan");
    EXPECT_EQ(line->GetText(), "one\ntwo");
    EXPECT_EQ(line->Style().font, plain);
    log->SetSenarioLog("Unit", "beep", true);
    // Were the plain font Black already, the next check would hold even if the flag did nothing.
    EXPECT_NE(plain, Font::Black);
    EXPECT_EQ(line->Style().font, Font::Black);

    // The controller is given a name field but no line field, and then it must not write the name
    // either.
    const Ref<Node> bare = Make("Entry: {children: {Name: {text: Kept}}, ScenarioLogController: {name: Name}}");
    bare->GetComponent<ScenarioLogController>()->SetSenarioLog("Rowan", "one", false);
    EXPECT_EQ(bare->Find("Name")->GetComponent<Text>()->GetText(), "Kept") << "an entry without a line is left alone";
}

TEST_F(ScenarioSideWindowsTest, TheQuestPanelWritesTheStoryNumberTitleAndCaption) {
    // The controller's fields refer to the child nodes by name, so these names must agree with
    // those of the children.
    const Ref<Node> panel = Make("Panel: {children: {Num: {text: ''}, Title: {text: ''}, Story: {text: ''}},"
                                 " SkipWindowController: {questNum: Num, questTitle: Title, story: Story}}");
    RefQuestMaster quest;
    quest.StageId = 1001;
    quest.QuestId = 100102;
    quest.Name = "Landfall";
    quest.Caption = "The boat\\nreaches the shore.";
    panel->GetComponent<SkipWindowController>()->Init(quest);
    EXPECT_EQ(panel->Find("Num")->GetComponent<Text>()->GetText(), "Story 1001-100102");
    EXPECT_EQ(panel->Find("Title")->GetComponent<Text>()->GetText(), "Landfall");
    EXPECT_EQ(panel->Find("Story")->GetComponent<Text>()->GetText(), "The boat\nreaches the shore.");
}

} // namespace
} // namespace Tamsel
