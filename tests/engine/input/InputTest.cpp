/*
 * Queues raw events and checks what Input reports after each Step. Input shows queued events only
 * once a step has run, and the queue may spread a burst over several steps, so a test steps before
 * it reads.
 */
#include "engine/input/InputQueue.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using InputTest = Testing::EngineTest;

TEST_F(InputTest, ABurstOfEventsIsSpreadSoThatEveryStepCanBePolled) {
    for (int tap = 0; tap < 2; ++tap) {
        InputQueue::PointerDown({10, 10});
        InputQueue::PointerMove({12, 10});
        InputQueue::PointerUp({15, 10});
    }
    // Six events take four steps: each press has a step to itself, and its move and release share
    // the next. Were press and release in one step, code polling PointerIsDown would miss the tap.
    for (int tap = 0; tap < 2; ++tap) {
        Step();
        EXPECT_TRUE(Input::PointerWentDown() && Input::PointerIsDown() && !Input::PointerWentUp());
        EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
        Step();
        EXPECT_TRUE(Input::PointerWentUp() && !Input::PointerIsDown());
        // The move to 12 and the release at 15 add up within the step: 15 - 10 = 5.
        EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 0));
    }
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, APinchIsTwoTouchesThatSpreadByTheProductOfItsFactors) {
    const auto spread = [] { return glm::distance(Input::Touches()[0].position, Input::Touches()[1].position); };
    InputQueue::Pinch({300, 300}, 2);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_FALSE(Input::PointerWentDown());
    const float start = spread();

    // The factors multiply, 2 * 1.5 = 3, measured against the spread in the first step, before
    // either has taken effect.
    InputQueue::Pinch({300, 300}, 1.5f);
    StepUntil(&InputQueue::IsIdle);
    EXPECT_FLOAT_EQ(spread(), start * 3);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Ended);
}

TEST_F(InputTest, EachBackPressHasAFrameOfItsOwnUnlessItPutsAKeyboardAway) {
    InputQueue::PressKey(Key::Back);
    InputQueue::PressKey(Key::Back);
    // The third step shows that a press does not linger once the queue is empty.
    for (const bool expected : {true, true, false}) {
        Step();
        EXPECT_EQ(Input::BackPressed(), expected);
    }
    // Text entry hears the key too; only a keyboard on the screen keeps it from going back.
    Input::BeginTextEntry({});
    InputQueue::PressKey(Key::Back);
    InputQueue::PressKey(Key::Back);
    for (const size_t edits : {1u, 1u}) {
        Step();
        EXPECT_TRUE(Input::BackPressed());
        EXPECT_EQ(Input::TextEdits().size(), edits);
    }
    InputQueue::SetTextDevice({.setEntryArea = [](std::optional<Rect>) {}, .showsKeyboard = true});
    InputQueue::PressKey(Key::Back);
    Step();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(Input::TextEdits().size(), 1u);
}

} // namespace
} // namespace Engine
