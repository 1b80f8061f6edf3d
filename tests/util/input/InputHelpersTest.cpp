/*
 * Checks input helpers by queueing pointer events or clicking directly, then stepping frames and
 * reading what was reported. Covered are presses on a collider, a pinch with two pointers, clicks
 * throttled by time, and triggers shared by several owners on one node. Queued events take effect
 * only as frames are stepped, so the number of steps is part of each expectation.
 */
#include "engine/ui/controls/Button.h"
#include "support/UiTest.h"
#include "util/input/ButtonEx.h"
#include "util/input/ClickableObjectCtrl.h"
#include "util/input/EventTriggerCtrl.h"
#include "util/input/PinchManager.h"

namespace Tamsel {
namespace {

// The centre of a screen of 750 by 1334, where the camera's axis meets the board.
constexpr Vec2 Middle(375, 667);

using InputHelpersTest = Testing::UiTest;

TEST_F(InputHelpersTest, AClickOnAColliderReadsAsDownPressingUpAndLeavingCancels) {
    Make("Camera: {pos: [0, 0, -10], Camera: }");
    ClickableObjectCtrl area;
    area.Init(Make("Board: {BoxCollider: {size: [4, 4, 0]}}"));
    // Gives one letter for each frame, with a dot when the area reports nothing. Update must
    // follow Step, which delivers the queued input.
    const auto watch = [&](int frames) {
        std::string states;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            area.Update();
            states += area.Down() ? 'D' : area.Pressing() ? 'P' : area.UP() ? 'U' : '.';
        }
        return states;
    };

    InputQueue::PointerDown(Middle);
    InputQueue::PointerUp(Middle);
    // Press and release were queued together, yet they are reported on separate frames, so a quick
    // tap is not lost.
    EXPECT_EQ(watch(4), "DU..");

    InputQueue::PointerDown(Middle);
    InputQueue::PointerMove(Middle + Vec2(100, 0));
    EXPECT_EQ(watch(3), "DPP");
    // 100 pixels are one world unit here, and the board reaches 2 units from its centre.
    EXPECT_NEAR(area.Location().x, 1, 1e-3);
    // 300 pixels lie 3 units out, beyond the edge, which ends the press without an UP. Coming back
    // and letting go does not revive it.
    InputQueue::PointerMove(Middle + Vec2(300, 0));
    EXPECT_EQ(watch(1), ".");
    InputQueue::PointerMove(Middle);
    InputQueue::PointerUp(Middle);
    EXPECT_EQ(watch(3), "...");

    area.SetEnable(false);
    InputQueue::PointerDown(Middle);
    EXPECT_EQ(watch(1), ".");
}

TEST_F(InputHelpersTest, APinchBeginsReportsItsSpreadAndEnds) {
    const auto pinch = Spawn<PinchManager>();
    std::vector<std::string> heard;
    pinch->OnPinchBegin().Add([&](bool begins) { heard.emplace_back(begins ? "begin" : "end"); });
    pinch->OnPinchScale().Add([&](float spread) { heard.push_back(fmt::format("{}", spread)); });
    InputQueue::PointerDown({100, 100}, 0);
    InputQueue::PointerDown({200, 100}, 1);
    Step();
    InputQueue::PointerMove({250, 100}, 1);
    Step();
    InputQueue::PointerUp({250, 100}, 1);
    Step(3);
    // The pointers go from 100 to 150 apart, a spread of 150 / 100 - 1 = 0.5. Lifting one is heard
    // as a 0 and then the end.
    EXPECT_THAT(heard, testing::ElementsAre("begin", "0.5", "0", "end"));
}

TEST_F(InputHelpersTest, ClicksAreThrottledFromTheLastOneThatPassed) {
    const auto button = Spawn<Button>();
    int clicks = 0;
    ButtonEx::SetOnClick(button, [&] { ++clicks; });
    // The pauses add up: the click after 0.4 seconds is dropped, and the next comes 1.2 after the
    // one that passed. Counted from the dropped click it would be only 0.8.
    for (const auto& [pause, expected] : {std::pair(0.0f, 1), {0.4f, 1}, {0.8f, 2}}) {
        StepSeconds(pause);
        button->Click();
        EXPECT_EQ(clicks, expected);
    }
    ButtonEx::RemoveAllListeners(button);
    // Waits well past the throttle, so only the removed listener can explain why the click does
    // nothing.
    StepSeconds(2);
    button->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputHelpersTest, ATriggerDropsEarlyCallbacksAndDisposeRemovesEveryones) {
    const Ref<Node> icon = Show("Icon: {size: 100, solid: ink}");
    std::string heard;
    EventTriggerCtrl mine;
    EventTriggerCtrl other;
    // Not yet bound to a node, the trigger drops this callback and does not keep it for init.
    mine.Add(PointerEventType::PointerDown, [&] { heard += "early "; });
    mine.init(icon);
    other.init(icon);
    other.Add(PointerEventType::PointerDown, [&] { heard += "down "; });
    mine.Add(PointerEventType::PointerClick, [&] {
        // Dispose clears the node's callbacks, the other trigger's too, so the second tap is
        // silent. The running callback still has to finish and write its word.
        mine.Dispose();
        heard += "click";
    });
    Tap(icon);
    Tap(icon);
    EXPECT_EQ(heard, "down click");
}

} // namespace
} // namespace Tamsel
