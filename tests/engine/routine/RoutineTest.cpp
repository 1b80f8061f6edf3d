/*
 * Drives routines, timers and sequences frame by frame and checks what ran from the words that an
 * Actor appends to a shared trace. The order of the words shows which code ran, and Step decides
 * how many frames it had for it. StartRoutine runs a routine at once up to its first real wait,
 * and an awaited child runs inside its parent's turn. Stopping, failing and the end of the owner
 * are each checked by the words that stay away.
 */
#include "engine/core/Time.h"
#include "engine/routine/Sequence.h"
#include "engine/routine/Timers.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Arguments stay in a routine's frame across its waits, so types that may dangle by then are
// refused: a string reference, a view, a plain node pointer. One such argument is enough, as int
// with string_view shows.
static_assert(Detail::SafeInRoutine<Component&, std::string, Ref<Node>>);
static_assert(!Detail::SafeInRoutine<const std::string&> && !Detail::SafeInRoutine<int, std::string_view> &&
              !Detail::SafeInRoutine<Component&, Node*>);

class Actor : public Component {
public:
    Routine Say(std::string word, int frames = 0) {
        co_await Frames(frames);
        *trace += word;
    }

    Routine Nested() {
        co_await Say("a");
        co_await Say("b", 1);
        *trace += "c";
    }

    Routine Do(Action<> action) {
        co_await NextFrame();
        action();
        *trace += "after";
        // The condition already holds, so a running routine passes here within the same frame; one
        // that its own action has stopped ends here instead.
        co_await Until([] { return true; });
        *trace += "never";
    }

    Routine Then(Routine first, std::string word) {
        co_await first;
        *trace += word;
    }

    Cell<std::string> trace;
    RoutineHandle handle;
};

Routine WaitFor(Wait wait) {
    co_await wait;
}

class RoutineTest : public Testing::EngineTest {
protected:
    Ref<Actor> actor = Spawn<Actor>();
    Cell<std::string> trace = actor->trace;
};

TEST_F(RoutineTest, RunsAtOnceAndEntersChildrenAtNoCost) {
    const RoutineHandle handle = actor->StartRoutine(actor->Nested());
    EXPECT_EQ(*trace, "a");
    Step();
    EXPECT_EQ(*trace, "abc");
    EXPECT_TRUE(handle);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(actor->StartRoutine(actor->Say("d")));
}

TEST_F(RoutineTest, OneThatStopsItselfRunsOnToItsNextWaitOnly) {
    actor->handle = actor->StartRoutine(actor->Then(actor->Do([&] { actor->handle.Stop(); }), "parent"));
    Step(3);
    EXPECT_EQ(*trace, "after");
}

TEST_F(RoutineTest, OneThatDeactivatesOrDestroysItsOwnerEndsSafely) {
    actor->StartRoutine(actor->Do([&] { actor->Owner().SetActive(false); }));
    Step(2);
    actor->Owner().SetActive(true);
    // Destroy takes effect at the end of the frame, so Do and Then still finish in it. The two Say
    // routines need a second frame and never write.
    actor->StartRoutine(actor->Then(actor->Do([&] { Destroy(actor->Owner()); }), "!"));
    actor->StartRoutine(actor->Say("late", 2));
    StartDetached(actor->Say("detached", 2));
    Step(3);
    EXPECT_EQ(*trace, "afterafternever!");
    EXPECT_FALSE(actor);
}

TEST_F(RoutineTest, DisablingTheComponentDoesNotStopIt) {
    actor->StartRoutine(actor->Say("x", 1));
    actor->SetEnabled(false);
    Step();
    EXPECT_EQ(*trace, "x");
}

TEST_F(RoutineTest, StoppingFreesTheFrameAtOnce) {
    const auto held = std::make_shared<int>();
    RoutineHandle handle = StartDetached(Holding(held, actor->Say("x", 5)));
    handle.Stop();
    // The handle is still in scope, so a count of one means that Stop itself released the
    // routine's copy.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, AFailureEndsTheWholeChainAndNamesItsPlace) {
    Testing::ExpectLoggedError("Actor::Do");
    actor->StartRoutine(actor->Then(actor->Do([] { throw std::runtime_error("broken"); }), "parent"));
    actor->StartRoutine(actor->Say("other", 1));
    Step(2);
    EXPECT_EQ(*trace, "other");
}

TEST_F(RoutineTest, AHandStepperSeesChildrenAndDecidesWhenTheParentGoesOn) {
    const Routine parent = actor->Nested();
    ASSERT_TRUE(parent.MoveNext());
    EXPECT_EQ(*trace, "");
    EXPECT_FALSE(parent.Current().MoveNext());
    ASSERT_TRUE(parent.MoveNext());
    EXPECT_TRUE(parent.Current().MoveNext());
    // The parent goes on although its child still waits in Frames(1), so "b" is never written.
    EXPECT_FALSE(parent.MoveNext());
    EXPECT_EQ(*trace, "ac");
}

TEST_F(RoutineTest, WaitsTakeTheirFrames) {
    const auto framesOf = [&](Wait wait) {
        const int start = Time::FrameCount();
        RunToEnd(WaitFor(std::move(wait)));
        return Time::FrameCount() - start;
    };
    Time::SetScale(2);
    EXPECT_EQ(framesOf(Seconds(0)), 1);
    // At scale 2 a second of game time takes half a real one: 15 frames of 1/30 s, against 30
    // unscaled.
    EXPECT_EQ(framesOf(Seconds(1)), 15);
    EXPECT_EQ(framesOf(UnscaledSeconds(1)), 30);
    EXPECT_EQ(framesOf(Frames(3)), 3);
    EXPECT_EQ(framesOf(While(Flag())), 0);
}

TEST_F(RoutineTest, AHangSaysWhereItWaits) {
    StartDetached(WaitFor(Until(Flag())));
    StepSeconds(2);
    EXPECT_THAT(DescribeWaitingRoutines(), ElementsAre(testing::AllOf(HasSubstr("2.00 s"), HasSubstr("WaitFor"))));
}

TEST_F(RoutineTest, TimersEndWithTheirOwner) {
    int ticks = 0;
    actor->UntilDisabled(EveryFrames(2, [&] { ++ticks; }));
    actor->UntilDestroyed(AfterSeconds(1, [] { ADD_FAILURE(); }));
    // The frame timer ticks in frames 2 and 4, and disabling ends it. The other has waited only
    // ten frames, a third of its second, when its owner is destroyed.
    Step(5);
    actor->SetEnabled(false);
    Step(5);
    Destroy(actor);
    StepSeconds(2);
    EXPECT_EQ(ticks, 2);
}

Sequence<int> ItemsOf(const std::vector<int>& list) {
    // Size and item are read anew on each turn, so a push_back that moves the storage does no harm
    // here, where an iterator would dangle. The vector is held by reference and must outlive the
    // sequence.
    for (size_t index = 0; index < list.size(); ++index) {
        co_yield list[index];
    }
}

TEST_F(RoutineTest, ASequenceSeesChangesMadeDuringTheWalk) {
    std::vector<int> list = {1};
    for (const int item : ItemsOf(list)) {
        if (item < 3) {
            list.push_back(item + 1);
        }
    }
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace Engine
