/*
 * Checks the frame that highlights a spot on the screen, the dimming screen around it and the
 * lookup of a target by tag and name. The frame is sized from a centre and a size in screen
 * coordinates, and the hole is measured back on the screen to confirm its place.
 */
#include "battle/core/events/FocusFrame.h"
#include "battle/core/events/BattleEventer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "support/ContentTest.h"

namespace Tamsel::Battle {
namespace {

using FocusFrameTest = Testing::ContentTest;

TEST_F(FocusFrameTest, TheFrameFitsItsTargetWithTheMarginAndHidingClosesTheHole) {
    const Ref<Node> screen = Make("Screen: {use: Common/Screen, children: {Layer: {use: Battle/_EventLayer}}}");
    Step();
    const Ref<FocusFrame> frame = screen->GetComponentInChildren<FocusFrame>(Inactive::Include);
    frame->Init();
    frame->Show(Vec2(200, 300), Vec2(100, 100));
    Step();
    EXPECT_TRUE(frame->Showing());
    // The margin is 8 on each side: 100 + 2 * 8 = 116.
    EXPECT_NEAR(frame->FrameSize().x, 116, 0.01);
    EXPECT_NEAR(frame->FrameSize().y, 116, 0.01);
    const Rect onScreen = FocusFrame::GetScreenRect(Scenes::Find("Focus/Hole"));
    EXPECT_NEAR(onScreen.Center().x, 200, 0.01);
    EXPECT_NEAR(onScreen.Center().y, 300, 0.01);

    frame->Hide();
    EXPECT_FALSE(frame->Showing());
}

TEST_F(FocusFrameTest, AScreenWithACanvasGroupFadesAsAWhole) {
    const Ref<Node> dim = Make("Dim: {anchor: fill, solid: ink 0.5, alpha: 1}");
    EventScreenCtrl screen;
    screen._image = dim->GetComponent<Image>();
    screen.Init();
    screen.SetAlpha(0.25f);
    // The group alone carries the fade. Were the image faded too, the two would multiply, and 0.25
    // would show as 0.0625.
    EXPECT_FLOAT_EQ(dim->GetComponent<CanvasGroup>()->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(screen._image->GetColor().a, 1);
}

TEST_F(FocusFrameTest, ATagAndANameFindTheirObject) {
    const Ref<Node> first = Node::Create("enemy0focus");
    const Ref<Node> second = Node::Create("enemy1focus");
    // Both nodes share the tag, so the name has to decide; taking the first tagged node would give
    // the wrong one.
    first->SetTag("Tutorial");
    second->SetTag("Tutorial");
    EXPECT_EQ(FocusFrame::FindObjectFromTag("Tutorial", "enemy1focus"), second);
}

} // namespace
} // namespace Tamsel::Battle
