/*
 * Exercises the tutorial frame that singles out one control, catches taps elsewhere and reports
 * the tap that ends the step. Show looks the target up by path, moves the frame onto it and hooks
 * its click; a tap on the target then raises OnTap and clears the hook. The fixture counts clicks
 * on the target and taps reported by the frame separately, since a message step blocks the first
 * and a stale hook would raise the second. Showing another target replaces the previous hook.
 */
#include "story/tutorial/TapFrame.h"
#include "engine/render/Material.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "support/ExpectedErrors.h"
#include "support/UiTest.h"

namespace Tamsel {
namespace {

GuideButtonInfo At(std::string path) {
    GuideButtonInfo info;
    info.Path = std::move(path);
    return info;
}

class TapFrameTest : public Testing::UiTest {
protected:
    TapFrameTest() {
        // The three nodes differ in what can be hooked: Target has a button, Plain has nothing to
        // press, and Pressed has an event trigger without entries.
        screen = Show(R"(
Screen:
  anchor: fill
  children:
    Target: {use: Common/Button, label: Go, pos: [0, -300]}
    Plain: {size: 100, pos: [0, 300], image: Common/Card}
    Pressed: {size: 100, pos: [200, 300], image: Common/Card, EventTrigger: {}}
)");
        target = screen->Find("Target");
        target->GetComponentInChildren<Button>()->OnClick.Add([this] { ++clicks; });
        // The component sits on Background, with Frame and Cursor as siblings, which is why the
        // tests reach the frame through the owner's parent. Frame and Cursor take no hits, so they
        // cannot swallow a tap meant for the target beneath.
        frame = Show<TapFrame>(R"(
Guide:
  anchor: fill
  Canvas: {sortingLayer: Window}
  children:
    Background:
      anchor: fill
      image: Common/Card
      TapFrame: {backgroundImage: ., frameRootCanvas: .., frame: Frame, cursors: [Cursor]}
    Frame: {size: 10, image: Common/Card, hit: false}
    Cursor: {size: 40, image: Common/Card, hit: false}
)");
        frame->Init();
        frame->OnTap.Add([this] { ++taps; });
    }

    Ref<Node> screen;
    Ref<Node> target;
    Ref<TapFrame> frame;
    int clicks = 0;
    int taps = 0;
};

TEST_F(TapFrameTest, OnlyTheFramedControlTakesATapOnceTheFrameHasSettled) {
    // Detached, so that the test can tap while the frame is still moving; RunToEnd would return
    // only after it had settled.
    const RoutineHandle showing = StartDetached(frame->Show(At(target->Path()), true));
    Step(2);
    EXPECT_TRUE(frame->IsAnimation());
    Tap(target);
    EXPECT_EQ(clicks, 0) << "taps are caught while the frame moves";

    StepSeconds(0.5f);
    EXPECT_FALSE(showing.IsRunning());
    // The tap on Plain must add nothing: after both taps each counter stands at one.
    Tap(screen->Find("Plain"));
    Tap(target);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(frame->TargetObject()) << "the hooks are cleared by the tap";
    // The hook is gone after the first tap, so this one leaves the count of taps at one.
    Tap(target);
    EXPECT_EQ(taps, 1);
}

TEST_F(TapFrameTest, AMessageStepCatchesEveryTapAndItsHookGoesWithTheNextFrame) {
    // With false as the second argument the target is framed but stays covered, so its button gets
    // no click.
    RunToEnd(frame->Show(At(target->Path()), false));
    Tap(target);
    EXPECT_EQ(clicks, 0);

    // A later step frames another control; the first one no longer ends steps.
    const Ref<Node> other = Show("Other: {use: Common/Button, label: Back, pos: [0, 0]}");
    RunToEnd(frame->Show(At(other->Path()), true));
    // Raising the click directly goes round the covering mask, so a hook left on the first target
    // would show up as a tap.
    target->GetComponentInChildren<Button>()->OnClick();
    EXPECT_EQ(taps, 0);
    Tap(other);
    EXPECT_EQ(taps, 1);
}

TEST_F(TapFrameTest, ATargetThatCannotBeUsedEndsTheShowAtOnce) {
    // Each expected error is announced before the Show that logs it. The first path leads to no
    // node; the second leads to a node with neither a button nor an event trigger.
    Testing::ExpectLoggedError("Nowhere/Button is not found");
    RunToEnd(frame->Show(At("Nowhere/Button"), true));
    Testing::ExpectLoggedError("targetObject is not found");
    RunToEnd(frame->Show(At(screen->Find("Plain")->Path()), true));
    EXPECT_FALSE(frame->IsAnimation());
    EXPECT_FALSE(frame->TargetObject());
    EXPECT_FALSE(frame->Owner().Parent()->Find("Frame")->ActiveSelf()) << "no frame is shown";

    RunToEnd(frame->Show(At(screen->Find("Pressed")->Path()), true));
    EXPECT_TRUE(frame->TargetObject()) << "an event trigger is a target";
    EXPECT_FALSE(frame->IsHooked()) << "but without a pointer-up entry no tap on it is heard";
    // A target that could not be hooked must not keep the next one from being hooked.
    RunToEnd(frame->Show(At(target->Path()), true));
    EXPECT_TRUE(frame->IsHooked());
}

TEST_F(TapFrameTest, TheFrameSettlesJustOutsideItsTargetAndTheHoleFollowsIt) {
    RunToEnd(frame->Show(At(target->Path()), true));
    const Ref<Node> shown = frame->Owner().Parent()->Find("Frame");
    // The frame ends up 20 larger than its target in both width and height.
    const Vec2 size = UiSpace::ScreenRect(*target).Size() + Vec2(20);
    EXPECT_NEAR(UiSpace::ScreenRect(*shown).Size().x, size.x, 0.5f);
    EXPECT_NEAR(UiSpace::ScreenRect(*shown).Size().y, size.y, 0.5f);
    // The hole is read one step after the frame has settled, so that the mask has taken over its
    // final place.
    Step();
    const auto& mask = frame->Owner().GetComponent<Image>()->GetMaterial();
    const Vec2 canvas = frame->Owner().Parent()->Size();
    // The mask holds half the width as a share of the canvas, and the centre shifted by a half. A
    // frame 200 wide on a canvas of 1000 gives 0.1; a centre at -300 on a height of 1920 gives
    // 0.34375.
    EXPECT_NEAR(mask->GetFloat("_SizeX"), shown->Size().x / 2 / canvas.x, 1e-4);
    EXPECT_NEAR(mask->GetFloat("_PosY"), shown->LocalPosition().y / canvas.y + 0.5f, 1e-4);
}

TEST_F(TapFrameTest, AListHoldsStillUnderItsFramedControlUntilItIsTapped) {
    for (const std::string way : {"vertical", "horizontal"}) {
        // The doubled braces come out of fmt as single ones; only the scroll value is filled in,
        // with the direction under test.
        const Ref<Node> list = Show(fmt::format(R"(
List:
  size: [400, 300]
  scroll: {}
  ScrollView: {{}}
  children:
    Content: {{column: 10, children: {{Entry: {{use: Common/Button, label: In}}}}}}
)",
                                                way));
        const Ref<ScrollView> scroll = list->GetComponent<ScrollView>();
        const auto scrolls = [&] { return way == "vertical" ? scroll->IsVertical() : scroll->IsHorizontal(); };
        ASSERT_TRUE(scrolls()) << way;
        RunToEnd(frame->Show(At(list->Find("Content/Entry")->Path()), true));
        EXPECT_FALSE(scrolls()) << way;
        Tap(list->Find("Content/Entry"));
        EXPECT_TRUE(scrolls()) << way;
        // Both rounds name their root List and the frame finds its target by path, so a list left
        // over would make the second lookup ambiguous.
        Destroy(list);
        Step();
    }
    EXPECT_EQ(taps, 2);
}

} // namespace
} // namespace Tamsel
