/*
 * Checks that a traced node keeps its centre within a pixel of the finger, from the press through
 * a move, and stays behind after the release.
 */
#include "support/UiTest.h"
#include "ui/gestures/UIDraggableItem.h"

namespace Tamsel {
namespace {

using DragTracer = Testing::UiTest;

TEST_F(DragTracer, TheTracedNodeStaysUnderTheFingerWhileItIsDown) {
    const Ref<Node> carried(&Show(R"(
Layer:
  anchor: fill
  Canvas:
  children:
    Carried: {size: 60, solid: gold, hit: false, UIDragTracer: {canvas: ..}}
)")
                                 ->GetComponentInChildren<UIDragTracer>()
                                 ->Owner());
    for (const Vec2& point : {Vec2(120, 900), Vec2(600, 300)}) {
        if (point == Vec2(120, 900)) {
            Press(point);
        } else {
            MoveTo(point);
        }
        Step();
        const Vec2 centre = CenterOf(carried);
        EXPECT_NEAR(centre.x, point.x, 1) << point.x;
        EXPECT_NEAR(centre.y, point.y, 1) << point.y;
    }
    Release();
    Step();
    // The finger is already up, so this move must leave the node at x 600, where it was released,
    // and not take it to 300.
    MoveTo(Vec2(300, 300));
    Step();
    EXPECT_NEAR(CenterOf(carried).x, 600, 1) << "a finger that is up carries nothing";
}

} // namespace
} // namespace Tamsel
