/*
 * Builds small node trees from inline text and compares the sizes and places that layout gives
 * them with worked numbers. Most of the tests go the same way: Show or Make builds the tree, some
 * change it and call Step, and the results are read in the space of a parent or of the screen.
 * Boxes turns a root and its children into one line of text, so a whole layout is compared at once
 * and a failure prints all of it. The expected canvas numbers rest on a screen of 750 x 1334.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/KeepInCanvas.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

class LayoutTest : public Testing::UiTest {
protected:
    /// The root's size, then "left,top width x height" of each child.
    static std::string Boxes(const Ref<Node>& root) {
        std::string boxes = fmt::format("{}x{}:", root->Size().x, root->Size().y);
        for (const Ref<Node>& child : root->Children()) {
            // RectIn gives the box in the root's own space, where y grows upwards. The top is
            // therefore measured down from the root's upper edge, which makes "0,0" the upper left
            // corner whatever the root's pivot.
            const Rect box = UiSpace::RectIn(*root, *child);
            boxes += fmt::format(" {},{} {}x{}", box.x - root->LocalRect().x, root->LocalRect().Max().y - box.Max().y,
                                 box.width, box.height);
        }
        return boxes;
    }
};

TEST_F(LayoutTest, GroupsPlaceSizeAndFit) {
    // Row one: 5 + 20 + 10 + 30 + 5 = 70 wide and 5 + 40 + 5 = 50 high, with A centred across the
    // row at 5 + (40 - 20) / 2 = 15. In the flex row, 100 - 30 - 2 * 5 = 60 is shared 1 to 2,
    // giving 20 and 40. The loose child takes no room in its column and sits in the middle of the
    // root. With rows: 2 the grid fills downwards before it goes right.
    const std::pair<const char*, const char*> cases[] = {
        {"row: 10, padding: 5, children: {A: {size: 20}, B: {size: [30, 40]}}", "70x50: 5,15 20x20 35,5 30x40"},
        {"size: 100, row: 0 bottom-right, children: {A: {size: 20}}", "100x100: 80,80 20x20"},
        {"size: [100, 20], row: 5, children: {A: {width: 30}, B: {flex: 1}, C: {flex: 2}}",
         "100x20: 0,0 30x20 35,0 20x20 60,0 40x20"},
        {"width: 100, column: 4, padding: [10, 0], children: {A: {height: 20}, B: {size: 20, loose: true}, C: {size: 10}}",
         "100x34: 10,0 80x20 40,7 20x20 45,24 10x10"},
        {"column: 0, children: {A: {row: 2, children: {N$n: {repeat: 3, size: 10}}}}", "34x10: 0,0 34x10"},
        {"width: 52, grid: 20, children: {N$n: {repeat: 3}}", "52x52: 0,0 20x20 32,0 20x20 0,32 20x20"},
        {"grid: {cellSize: 10, spacing: 0, rows: 2}, children: {N$n: {repeat: 3}}",
         "20x20: 0,0 10x10 0,10 10x10 10,0 10x10"},
    };
    for (const auto& [keys, boxes] : cases) {
        EXPECT_EQ(Boxes(Show(fmt::format("Root: {{{}}}", keys))), boxes) << keys;
    }
}

TEST_F(LayoutTest, ChangesReachTheOutermostGroupOnceAndADisabledGroupKeepsItsResult) {
    const Ref<Node> root = Show("Root: {column: 0, children: {A: {row: 0, children: {N: {size: 10}}}, B: {size: 10}}}");
    // The count runs on across tests, so only differences from this start value mean anything.
    const int rebuilds = Layout::RebuildCount();
    Step(3);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);

    root->Find("A/N")->SetSize({10, 30});
    root->Find("B")->SetAsFirstSibling();
    Step();
    // Three changes at two depths cost one rebuild: N makes the inner row 10 x 30, and the column
    // puts it under B, 10 + 30 = 40 high.
    EXPECT_EQ(Boxes(root), "10x40: 0,0 10x10 0,10 10x30");
    EXPECT_EQ(Layout::RebuildCount(), rebuilds + 1);

    root->GetComponent<LayoutGroup>()->SetEnabled(false);
    // Hiding B would normally shrink the column to 30. With the group disabled the sizes and
    // places stay as last computed.
    root->Find("B")->SetActive(false);
    Step();
    EXPECT_EQ(Boxes(root), "10x40: 0,0 10x10 0,10 10x30");
}

TEST_F(LayoutTest, ATextWrapsAtItsColumnWhichGrowsWithItAtOnceWhenAsked) {
    const Ref<Text> text = Show<Text>("Root: {width: 300, column: 0, children: {Words: {text: Short}}}");
    const Ref<Node> root = text->Owner().Parent();
    const float oneLine = root->Size().y;
    text->SetText("A text that takes more than the one line it began with");
    // No Step comes in between, so the new size has to be there when the call returns.
    Layout::RebuildNow(*root);
    EXPECT_EQ(text->Owner().Size().x, 300);
    EXPECT_GT(root->Size().y, oneLine * 1.9f);
    // The text must grow by wrapping, not by shrinking its letters to fit one line.
    EXPECT_EQ(text->Typeset().FittedSize(), text->FontSize());
}

TEST_F(LayoutTest, ACanvasCoversTheScreenAtItsScalersResolution) {
    const Ref<Node> overlay = Make("A: {Canvas: {}, CanvasScaler: {referenceResolution: [375, 2000]}}");
    const Ref<Node> seen = Make(R"(
B:
  children:
    Eye: {pos: [3, 2, -10], rotation: [0, 30, 0], Camera: {orthographic: false}}
    Canvas: {Canvas: {mode: Camera, camera: Eye}, CanvasScaler: {referenceResolution: [10, 2668], match: 1}})")
                               ->Find("Canvas");
    // Without a match value the width decides: 750 / 375 = 2, and 1334 / 2 = 667. With match 1 the
    // height decides: 1334 / 2668 = 0.5, and 750 / 0.5 = 1500.
    EXPECT_EQ(overlay->Size(), Vec2(375, 667));
    EXPECT_EQ(seen->Size(), Vec2(1500, 2668));
    for (const Ref<Node>& canvas : {overlay, seen}) {
        // The second canvas hangs before a turned perspective camera, so its corners come through
        // a projection and are compared within a tenth of a pixel.
        EXPECT_LT(glm::distance(UiSpace::ScreenRect(*canvas).Max(), Vec2(750, 1334)), 0.1f);
        EXPECT_LT(glm::length(UiSpace::ScreenRect(*canvas).Min()), 0.1f);
    }
}

TEST_F(LayoutTest, AKeptNodeIsPulledBackInsideItsCanvasByItsOverflow) {
    // The node is 100 x 40 and starts with its middle this far from the canvas's middle; then where it ends up.
    const struct {
        Vec2 from, to;
    } cases[] = {
        {{-400, 0}, {-315, 0}},     // past the left edge, by 65 with the margin
        {{400, 100}, {315, 100}},   // past the right edge
        {{0, 680}, {0, 637}},       // past the top
        {{-10, -700}, {-10, -637}}, // past the bottom
        {{-500, 900}, {-315, 637}}, // past a corner
        {{120, -300}, {120, -300}}, // inside: stays put
    };
    const Ref<Node> root = Show("Root: {size: 200, children: {Pop: {size: [100, 40], KeepInCanvas: {margin: 10}}}}");
    const Ref<Node> pop = root->Find("Pop");
    // Pop's grandparent is the canvas. Its direct parent is only 200 wide, and leaving that does
    // not count as overflow.
    const Rect screen = pop->Parent()->Parent()->LocalRect();
    for (const auto& [from, to] : cases) {
        pop->SetLocalPosition({from.x, from.y, 0});
        Step();
        const Rect box = UiSpace::RectIn(*pop->Parent()->Parent(), *pop);
        // The limits are half the canvas less half the node less the margin: 375 - 50 - 10 = 315
        // across and 667 - 20 - 10 = 637 up and down. Each axis is corrected by itself, so (400,
        // 100) keeps its y.
        EXPECT_EQ(box.Center() - screen.Center(), to) << from.x << "," << from.y;
    }
}

} // namespace
} // namespace Engine
