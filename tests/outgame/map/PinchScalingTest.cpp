/*
 * Puts a PinchScalingManager on a grid inside a scroll view and checks how two fingers, a lock and
 * switching off change the zoom and the cell size. The tests call Initialize and let a frame pass
 * before they read the zoom, then Pinch moves two pointers and Lift cancels them. The zoom, the
 * grid's cell size and the wrapper's scale change together, so a check on one often stands for the
 * others.
 */
#include "engine/input/InputQueue.h"
#include "engine/ui/layout/GridLayout.h"
#include "outgame/map/classic/PinchScalingManager.h"
#include "support/UiTest.h"

namespace Tamsel::Home {
namespace {

class PinchScalingTest : public Testing::UiTest {
protected:
    PinchScalingTest() {
        pinch = Show<PinchScalingManager>(R"(
View:
  size: [400, 400]
  clip: true
  ScrollView: {content: Content, horizontal: true, vertical: true}
  PinchScalingManager: {content: Content, wrapper: Content/Cell/Wrapper, scrollRect: ., RangeScale: [0.5, 2],
                        RangeLimitedScale: [1, 1.5], TweenSecond: 0.5}
  children:
    Content:
      grid: {cellSize: [600, 500], columns: 1}
      fit: both
      children: {Cell: {children: {Wrapper: {size: 0}}}}
)");
        grid = pinch->content;
    }

    /// Two fingers `from` apart, spread to `to`.
    void Pinch(float from, float to) {
        // The pointers lie on one level line, half the spread to each side of the middle, so the
        // zoom follows from to / from alone. Frames pass between press and move, so that the first
        // spread is taken in before it changes.
        const Vec2 middle = CenterOf(Ref<Node>(&pinch->Owner()));
        InputQueue::PointerDown(middle - Vec2(from / 2, 0), 0);
        InputQueue::PointerDown(middle + Vec2(from / 2, 0), 1);
        Step(2);
        InputQueue::PointerMove(middle - Vec2(to / 2, 0), 0);
        InputQueue::PointerMove(middle + Vec2(to / 2, 0), 1);
        Step(2);
    }

    void Lift() {
        InputQueue::CancelPointers();
        Step();
    }

    Ref<PinchScalingManager> pinch;
    Ref<GridLayout> grid;
};

TEST_F(PinchScalingTest, ALockedZoomStaysPut) {
    pinch->ForceLockScale(1.5f);
    pinch->Initialize(0, 0);
    Step();
    EXPECT_EQ(grid->CellSize(), Vec2(900, 750));
    Pinch(100, 300);
    EXPECT_FLOAT_EQ(pinch->Scale(), 1.5f);
    Lift();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(pinch->Scale(), 1.5f);
}

TEST_F(PinchScalingTest, APinchReachesItsRangeAndEasesBackIntoTheLimitedOne) {
    pinch->Initialize(0, 0);
    Step();
    // Initialize leaves the zoom at 2, the top of RangeScale, so it is brought to 1 first to give
    // the pinch room to grow.
    pinch->SetNewScale(1);
    pinch->UpdateScaling();
    Pinch(100, 200);
    EXPECT_TRUE(pinch->IsPinch());
    EXPECT_FLOAT_EQ(pinch->Scale(), 2);
    EXPECT_EQ(grid->CellSize(), Vec2(1200, 1000));
    EXPECT_EQ(pinch->wrapper->LocalScale(), Vec3(2, 2, 1));
    Lift();
    StepSeconds(0.25f);
    // The ease runs from 2 to the limit of 1.5 in 0.5 seconds, so half the time gives about 1.75.
    EXPECT_NEAR(pinch->Scale(), 1.75f, 0.05f);
    StepSeconds(0.5f);
    EXPECT_NEAR(pinch->Scale(), 1.5f, 0.04f);
}

TEST_F(PinchScalingTest, APinchGoesOnFromTheZoomItFinds) {
    pinch->Initialize(0, 0);
    Step();
    ASSERT_FLOAT_EQ(pinch->Scale(), 2) << "a first view is at the widest zoom";
    Pinch(200, 150);
    EXPECT_FLOAT_EQ(pinch->Scale(), 1.5f) << "three quarters of the fingers' spread, three quarters of the zoom";
}

TEST_F(PinchScalingTest, CellsNeverCompoundAndComeBackWhenSwitchedOff) {
    // Switched off before any Initialize, it has no cell size of its own to give back.
    pinch->SetEnabled(false);
    EXPECT_EQ(grid->CellSize(), Vec2(600, 500));
    pinch->SetEnabled(true);

    pinch->Initialize(0, 0);
    // A second Initialize has to start from the 600 by 500 cell again; starting from the doubled
    // one would give 2400 by 2000.
    pinch->Initialize(10, 20);
    Step();
    EXPECT_EQ(grid->CellSize(), Vec2(1200, 1000)) << "twice the cell, not four times";
    pinch->SetEnabled(false);
    EXPECT_EQ(grid->CellSize(), Vec2(600, 500));
}

} // namespace
} // namespace Tamsel::Home
