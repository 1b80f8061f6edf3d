/*
 * Checks the pieces that run game flow over time: a coroutine runner, a state machine and
 * countdown timers. Most tests let callbacks append to a trace string and compare it whole, so the
 * order of events is checked along with the events themselves. Several callbacks change the very
 * object that is calling them.
 */
#include "support/EngineTest.h"
#include "util/flow/CountDownTimer.h"
#include "util/flow/OperationalCoroutine.h"
#include "util/flow/StateMachine.h"

namespace Tamsel {
namespace {

ENUM(Mood, int32_t, Idle, Busy, Unknown);

// The parameters are taken by value because the routine outlives the call that made it; references
// could dangle once it is suspended.
Routine Around(Cell<std::string> trace, std::string name, Routine inner) {
    *trace += "(" + name;
    co_await inner;
    *trace += name + ")";
}

Routine CallThenWait(Action<> action) {
    action();
    co_await NextFrame();
}

using FlowTest = Testing::EngineTest;

TEST_F(FlowTest, ARunnerEntersAChainAtOnceAndLeavesItOneStepAtATime) {
    const Cell<std::string> trace;
    OperationalCoroutine runner;
    runner.Add(Around(trace, "a", Around(trace, "b", Around(trace, "c", nullptr))));
    while (runner.Update()) {
        *trace += "|";
    }
    // The chain is entered down to c in one step, and the empty routine inside c costs none. After
    // that each Update returns to one outer routine, so b and a close after a bar each.
    EXPECT_EQ(*trace, "(a(b(cc)|b)|a)");
    EXPECT_TRUE(runner.Empty());
}

TEST_F(FlowTest, ARoutineMayOverwriteOrClearItsOwnRunner) {
    const Cell<std::string> trace;
    OperationalCoroutine runner;
    const Routine successor = Around(trace, "b", CallThenWait([&] { runner.Clear(); }));
    // The routine replaces itself while it is running, and its successor clears the runner in the
    // same way. Neither is resumed afterwards, so no closing mark is ever written.
    runner.Add(Around(trace, "a", CallThenWait([&] { runner.Overwrite(successor); })));
    runner.Update();
    runner.Update();
    EXPECT_TRUE(runner.Empty());
    EXPECT_FALSE(runner.Update());
    EXPECT_EQ(*trace, "(a(b");
}

TEST_F(FlowTest, AStateChangeStopsStartsAndThenResetsTheTimer) {
    std::string trace;
    StateMachine<Mood> machine;
    // The callbacks are for entering, updating and leaving, and an empty one is allowed.
    machine.AddState(Mood::Idle, {}, [&] { machine.ChangeState(Mood::Busy); }, [&] { trace += "stop "; });
    machine.AddState(Mood::Busy, [&] { trace += fmt::format("start {}", machine.timer()); });
    machine.ChangeState(Mood::Idle);
    machine.Update(0.5f);
    // The new state starts while the timer still holds the old state's 0.5 seconds; the reset
    // comes after its start callback.
    EXPECT_EQ(trace, "stop start 0.5");
    EXPECT_EQ(machine.timer(), 0);
    EXPECT_THROW(machine.ChangeState(Mood::Unknown), std::out_of_range);
    // Unknown has no state, and the failed change leaves the current one as it was.
    EXPECT_EQ(machine.CurrentState(), Mood::Busy);
}

TEST_F(FlowTest, AnExpiredTimerKeepsRaisingItsEnd) {
    std::string trace;
    CountDownTimerMaster<Mood> master;
    const auto timer = master.CreateCountDownTimer(Mood::Busy);
    timer->OnCountUpdate.Add([&](const CountDownTimer<Mood>* counting) { trace += counting ? "u" : "0"; });
    timer->OnCountEnd.Add([&] { trace += "e"; });
    timer->ImpendingTimeOnce.Add([&] { trace += "i"; });
    timer->ReSet(2);
    for (const bool updated : {true, false, true, true}) {
        master.Elapsed(updated, 1);
        trace += " ";
    }
    // From 2 seconds, the first pass leaves 1 and the second, not updated, counts nothing. The
    // third reaches 0: an update, one with null, the end and the one-time notice. The fourth
    // raises the end again, but not the notice.
    EXPECT_EQ(trace, "u  u0ei u0e ");

    master.Pause = true;
    // Asking again for the same key gives the existing timer, so Force is set on the one under
    // test.
    master.CreateCountDownTimer(Mood::Busy)->Force = true;
    master.Elapsed(false, 1);
    // Three counted passes had left -1; Force lets this one through despite the pause and the
    // false flag.
    EXPECT_EQ(timer->RemainSec(), -2);
}

} // namespace
} // namespace Tamsel
