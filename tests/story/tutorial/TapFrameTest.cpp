#include "story/tutorial/TapFrame.h"
#include "engine/ui/controls/Button.h"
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
    const RoutineHandle showing = StartDetached(frame->Show(At(target->Path()), true));
    Step(2);
    EXPECT_TRUE(frame->IsAnimation());
    Tap(target);
    EXPECT_EQ(clicks, 0) << "taps are caught while the frame moves";

    StepSeconds(0.5f);
    EXPECT_FALSE(showing.IsRunning());
    Tap(screen->Find("Plain"));
    Tap(target);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(frame->TargetObject()) << "the hooks are cleared by the tap";
    Tap(target);
    EXPECT_EQ(taps, 1);
}

TEST_F(TapFrameTest, AMessageStepCatchesEveryTapAndItsHookGoesWithTheNextFrame) {
    RunToEnd(frame->Show(At(target->Path()), false));
    Tap(target);
    EXPECT_EQ(clicks, 0);

    // A later step frames another control; the first one no longer ends steps.
    const Ref<Node> other = Show("Other: {use: Common/Button, label: Back, pos: [0, 0]}");
    RunToEnd(frame->Show(At(other->Path()), true));
    target->GetComponentInChildren<Button>()->OnClick();
    EXPECT_EQ(taps, 0);
    Tap(other);
    EXPECT_EQ(taps, 1);
}

TEST_F(TapFrameTest, ATargetThatCannotBeUsedEndsTheShowAtOnce) {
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
    RunToEnd(frame->Show(At(target->Path()), true));
    EXPECT_TRUE(frame->IsHooked());
}

} // namespace
} // namespace Tamsel
