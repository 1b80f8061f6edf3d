/*
 * Checks how canvas points become mask coordinates and how presses become taps, touches and
 * releases. The handler is polled for touch state after each simulated press or release, while
 * OnTap is counted through a callback.
 */
#include "story/tutorial/TapEventHandler.h"
#include "support/UiTest.h"

namespace Tamsel {
namespace {

using TapEventHandlerTest = Testing::UiTest;

TEST_F(TapEventHandlerTest, TheMaskCoversTheCanvasFromItsLowerLeft) {
    EXPECT_EQ(TapFrameMath::MathToTex({0, 0}, {1080, 1920}), Vec2(0.5f, 0.5f));
    // Positions are measured from the centre, so half is added after dividing: -540 / 1080 + 0.5 =
    // 0 and 960 / 1920 + 0.5 = 1. Sizes are only divided.
    EXPECT_EQ(TapFrameMath::MathToTex({-540, 960}, {1080, 1920}), Vec2(0, 1));
    EXPECT_EQ(TapFrameMath::SizeToTex({540, 960}, {1080, 1920}), Vec2(0.5f, 0.5f));
}

TEST_F(TapEventHandlerTest, AShortPressIsATapAndALongOneOnlyARelease) {
    const Ref<TapEventHandler> handler = Show<TapEventHandler>("Catcher: {TapEventHandler: {}}");
    int taps = 0;
    handler->OnTap = [&] { ++taps; };

    Press({100, 200});
    EXPECT_TRUE(handler->IsTouch(false));
    EXPECT_EQ(handler->TouchPosition(), Vec2(100, 200));
    Release();
    EXPECT_TRUE(handler->IsReleaseMoment(false));
    EXPECT_EQ(taps, 1);
    Step();
    // A release is reported for a single step, so it must be read before the next one.
    EXPECT_FALSE(handler->IsReleaseMoment(false));

    Press({100, 200});
    StepSeconds(0.7f);
    Release();
    EXPECT_TRUE(handler->IsReleaseMoment(false));
    EXPECT_EQ(taps, 1) << "a press held past half a second is no tap";
}

TEST_F(TapEventHandlerTest, TouchesOnTheInterfaceCanBeLeftOut) {
    const Ref<Node> screen = Show("Screen: {anchor: fill, children: {Button: {use: Common/Button, label: Go}}}");
    const Ref<TapEventHandler> handler = screen->AddComponent<TapEventHandler>();
    Press(CenterOf(screen->Find("Button")));
    // The same press on a button counts when the argument is false and is ignored when it is true.
    EXPECT_TRUE(handler->IsTouch(false));
    EXPECT_FALSE(handler->IsTouch(true));
    EXPECT_FALSE(handler->IsTouchMoment(true));
    Release();
}

} // namespace
} // namespace Tamsel
