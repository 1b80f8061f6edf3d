/*
 * Checks two small party displays: a countdown balloon, which follows the timer handed to
 * UpdateDisplay, and a model anchor, which makes its parent node on first request.
 */
#include "battle/core/party/PartyDisplays.h"

#include "support/ContentTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Party {
namespace {

using PartyDisplays = Testing::ContentTest;

TEST_F(PartyDisplays, TheBalloonCountsTheSecondsUpInTheColourOfTheirBorder) {
    const Ref<MultiPlayBalloon> balloon = Make<MultiPlayBalloon>(R"(
Balloon:
  MultiPlayBalloon: {text: Text, balloon: Frame, defaultColor: "#ffffff", colors: [{border: 3, Color: "#ff0000"}, {border: 10, Color: "#ffff00"}]}
  children:
    Frame: {size: [120, 60], image: Common/Pill}
    Text: {text: ""}
)");
    ASSERT_TRUE(balloon);
    const Ref<Text> text = balloon->Owner().Find("Text")->GetComponent<Text>();
    EXPECT_FALSE(text->Owner().ActiveSelf()) << "no timer, no balloon";

    MultiPlayBalloon::Timer timer;
    timer.ReSet(20);
    timer.Elapsed(17.9f);
    balloon->UpdateDisplay(&timer);
    EXPECT_TRUE(text->Owner().ActiveSelf());
    // 20 - 17.9 leaves 2.1 seconds, shown rounded up as 3.
    EXPECT_EQ(text->GetText(), "3");
    EXPECT_EQ(text->GetColor(), balloon->FindColor(3));
    // A border includes its own number and the nearest one at or above the seconds wins: 3 takes
    // the first colour, 7 goes up to border 10, and 11 is past both and gets the default.
    EXPECT_EQ(balloon->FindColor(7), balloon->FindColor(10));
    EXPECT_NE(balloon->FindColor(7), balloon->FindColor(3));
    EXPECT_EQ(balloon->FindColor(11), Engine::Color::White);

    // Elapsed adds up: 17.9 + 5 is more than the 20 set, so the balloon hides.
    timer.Elapsed(5);
    balloon->UpdateDisplay(&timer);
    EXPECT_FALSE(text->Owner().ActiveSelf()) << "no time left";
}

TEST_F(PartyDisplays, TheAnchorMakesItsModelParentOnce) {
    const Ref<PartyMemberSpineAnchor> anchor = Spawn<PartyMemberSpineAnchor>("Anchor");
    const Ref<Node> empty = anchor->EmptyObj();
    EXPECT_EQ(empty->Name(), "Empty");
    EXPECT_EQ(empty->Parent().Get(), &anchor->Owner());
    // A second call must return the same node and not add another child.
    EXPECT_EQ(anchor->EmptyObj(), empty);
    anchor->Play("Attack");
    EXPECT_FALSE(anchor->IsPlaying()) << "nothing plays without a model";
}

} // namespace
} // namespace Tamsel::Battle::Party
