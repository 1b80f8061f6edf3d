/*
 * Follows talk text and balloons over time: letters typed one after another, a story line that
 * sweeps in, and the cursor that asks for a tap. Each test shows a widget from a layout, starts
 * it, and steps the clock to a moment before or after the expected change. The step lengths
 * therefore depend on the widgets' own timings and must move with them.
 */
#include "engine/ui/graphics/Text.h"
#include "story/talk/BalloonController.h"
#include "story/talk/LineBalloonController.h"
#include "story/talk/TalkUI.h"
#include "support/Listening.h"
#include "support/UiTest.h"

namespace Tamsel {
namespace {

using BalloonTest = Testing::UiTest;

TEST_F(BalloonTest, TypingKeepsTagsClosedAndATapShowsTheRest) {
    const auto talk = Show<TalkUI>("Talk: {use: Talk/Talk}");
    const auto line = talk->Owner().Find("Line")->GetComponent<Text>();
    talk->Init();
    // The doubled backslash passes a literal backslash and n, which the talk turns into a line
    // break.
    const RoutineHandle talking = talk->StartRoutine(talk->Talk("<b>こんにちは</b>\\nfriend"));
    Step(4);
    // After four steps only two letters show, but the closing tag and the line break are already
    // in place, so the markup stays valid while typing.
    EXPECT_EQ(line->GetText(), "<b>こん</b>\n");
    EXPECT_FALSE(talk->Owner().Find("Plate")->ActiveSelf());

    talk->Skip();
    Step(2);
    EXPECT_EQ(line->GetText(), "<b>こんにちは</b>\nfriend");
    EXPECT_FALSE(talking.IsRunning());
    EXPECT_TRUE(talk->Owner().Find("Cursor")->ActiveSelf());
}

TEST_F(BalloonTest, AStoryLineFinishesAfterItsSweepOrWhenCutShort) {
    for (const bool isCutShort : {false, true}) {
        const auto balloon = Show<LineBalloonController>("Balloon: {use: Talk/Line}");
        balloon->SetText(std::string(60, 'a'));
        if (isCutShort) {
            balloon->FinishScroll();
        }
        Step(2);
        // Two steps are too short for the sweep, so only the line that was cut short is finished
        // here.
        EXPECT_EQ(balloon->IsFinished(), isCutShort);
        StepSeconds(1.5f);
        EXPECT_TRUE(balloon->IsFinished());
    }
}

TEST_F(BalloonTest, OnlyTheFirstBalloonUnderItsParentInvitesTheNextTap) {
    Testing::StartSound();
    const Ref<Node> pair = Show("Pair: {children: {First: {use: Talk/Balloon}, Second: {use: Talk/Balloon}}}");
    for (const char* name : {"First", "Second"}) {
        const auto balloon = pair->Find(name)->GetComponent<BalloonController>();
        balloon->Scenario = "Hi";
        balloon->Init();
    }
    StepSeconds(0.5f);
    EXPECT_TRUE(pair->Find("First/Cursor")->ActiveSelf());
    EXPECT_FALSE(pair->Find("Second/Cursor")->ActiveSelf());
}

TEST_F(BalloonTest, AStoryLineBeginsToAppearOnlyOnceItsBalloonHasComeIn) {
    const auto balloon = Show<LineBalloonController>("Balloon: {use: Talk/Line}");
    balloon->SetText(std::string(30, 'a'));
    // Coming in and sweeping take 0.25 + 0.5 = 0.75 seconds, so 0.68 is just too early and 1.08 is
    // past it. A sweep that started at once would already be over at 0.68.
    StepSeconds(0.68f);
    EXPECT_FALSE(balloon->IsFinished()) << "a quarter of a second to come in, and half a second to sweep";
    StepSeconds(0.4f);
    EXPECT_TRUE(balloon->IsFinished());
}

} // namespace
} // namespace Tamsel
