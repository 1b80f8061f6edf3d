/*
 * Renders small node trees without a window and reads single pixels to check what is drawn, in
 * which order and how strongly. The first test goes through a table of definitions, each with a
 * point and its expected brightness. The second follows nodes that are being readied, which are
 * drawn without showing, and uses the host's count of known pictures to tell whether one was
 * placed.
 */
#include "engine/host/HeadlessHost.h"
#include "engine/input/Pointers.h"
#include "engine/render/Readying.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

using CanvasDrawingTest = Testing::UiTest;

TEST_F(CanvasDrawingTest, OrderAlphaMasksAndFillsShowInThePicture) {
    struct Case {
        const char* keys;
        Vec2i fromMiddle;
        int brightness;
    };
    // A sortingOrder without overrideSorting has no effect, so B covers A. A fill of 0.3 reaches
    // from x -50 to -20, so -25 is white and -15 is not. Clockwise it spans 108 degrees from the
    // top: (45, -5) lies at about 96 and (45, -25) at about 119.
    const Case cases[] = {
        {"solid: white, alpha: 0.5", {0, 0}, 128},
        {"alpha: 0.5, children: {A: {size: 9, solid: white, Canvas: {overrideSorting: true}}}", {0, 0}, 128},
        {"children: {A: {size: 9, solid: white, Canvas: {overrideSorting: true, sortingOrder: 1}}, B: {size: 9, solid: black}}",
         {0, 0},
         255},
        {"children: {A: {size: 9, solid: white, Canvas: {sortingOrder: 1}}, B: {size: 9, solid: black}}", {0, 0}, 0},
        {"clip: true, children: {A: {size: 300, solid: white}}", {60, 0}, 0},
        {"image: Common/Circle black, Mask: {}, children: {A: {size: 300, solid: white}}", {45, 0}, 255},
        {"image: Common/Circle black, Mask: {}, children: {A: {size: 300, solid: white}}", {45, 45}, 0},
        {"solid: white, Image: {type: Filled, fillAmount: 0.3}", {-25, 0}, 255},
        {"solid: white, Image: {type: Filled, fillAmount: 0.3}", {-15, 0}, 0},
        {"solid: white, Image: {type: Filled, fillDirection: Clockwise, fillAmount: 0.3}", {45, -5}, 255},
        {"solid: white, Image: {type: Filled, fillDirection: Clockwise, fillAmount: 0.3}", {45, -25}, 0},
        {"image: ~", {0, 0}, 0},
    };
    HeadlessHost host;
    for (const auto& [keys, fromMiddle, brightness] : cases) {
        const Ref<Node> shown = Show(fmt::format("Root: {{size: 100, {}}}", keys));
        // Rows of the picture count downwards and fromMiddle.y upwards, hence the minus. The
        // tolerance takes up rounding, as half of 255 is 127.5.
        EXPECT_NEAR(host.Capture().At(375 + fromMiddle.x, 667 - fromMiddle.y).r, brightness, 2) << keys;
        Destroy(shown);
    }
}

// What is readied is drawn in each frame, faded out or not, and shows nowhere: not in the picture, not to touches.
TEST_F(CanvasDrawingTest, WhatIsReadiedIsDrawnUnseenUntilItsEnd) {
    HeadlessHost host;
    const Vec2 middle(375, 667);
    const Ref<Node> shown = Show("Root: {size: 100, solid: white}");
    ASSERT_TRUE(Pointers::Raycast(middle));
    Readying::Begin(*shown);
    EXPECT_EQ(host.Capture().At(375, 667).r, 0);
    EXPECT_FALSE(Pointers::Raycast(middle));
    EXPECT_EQ(Readying::TimesDrawn(*shown), 1);
    Readying::End(*shown);
    EXPECT_EQ(host.Capture().At(375, 667).r, 255);
    EXPECT_EQ(Readying::TimesDrawn(*shown), 0);

    // A picture behind a fade is placed all the same, as it will be drawn once the fade is in.
    const Ref<Node> faded = Show("Faded: {size: 100, alpha: 0, image: Common/Circle white}");
    const int known = host.Holdings()->known;
    host.Capture();
    // At alpha 0 the image is passed over, so the host has learned no new picture; readying must
    // change just that.
    ASSERT_EQ(host.Holdings()->known, known);
    Readying::Begin(*faded);
    host.Capture();
    EXPECT_EQ(host.Holdings()->known, known + 1);
    Destroy(faded);
    // The node goes without a call to End, and its removal in this step must clear the readying
    // too.
    Step();
    EXPECT_FALSE(Readying::Any());
}

} // namespace
} // namespace Engine
