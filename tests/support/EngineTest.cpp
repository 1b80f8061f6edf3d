/*
 * Drives an engine by hand, one tick at a time. StepUntil and StepGameTimeUntil share one loop
 * that tests the condition, lets background work settle, charges the coming frame to one of two
 * budgets and steps.
 */
#include "support/EngineTest.h"

#include "engine/core/MainThread.h"
#include "engine/core/Random.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest() {
    Restart();
}

void EngineTest::Restart() {
    // emplace destroys the old runtime before it builds the new one, so the two never overlap.
    _runtime.emplace();
    Random::Seed(1);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _runtime->Tick(FrameSeconds);
    }
}

void EngineTest::StepFrameOf(float seconds) {
    _runtime->Tick(seconds);
}

void EngineTest::StepSeconds(float seconds) {
    Step(Math::RoundToInt(seconds / FrameSeconds));
}

namespace {

constexpr int BusyFramesPerFrame = 20;

} // namespace

void EngineTest::StepUntil(const Function<bool()>& condition, float seconds) {
    StepUntilCounting(condition, seconds, BusyFramesPerFrame);
}

void EngineTest::StepGameTimeUntil(const Function<bool()>& condition, float seconds) {
    StepUntilCounting(condition, seconds, 0);
}

void EngineTest::StepUntilCounting(const Function<bool()>& condition, float seconds, int busyFramesPerFrame) {
    int frames = Math::RoundToInt(seconds / FrameSeconds);
    // For 30 seconds this allows 900 counted frames and, with a factor of 20, another 18000 busy
    // ones.
    int busyFrames = frames * busyFramesPerFrame;
    while (!condition()) {
        if (frames <= 0 || (busyFramesPerFrame > 0 && busyFrames <= 0)) {
            std::string report = frames <= 0 ? "the condition was not met in time"
                                             : "the condition was not met while other threads kept working";
            report += "; waiting routines:";
            for (const std::string& line : DescribeWaitingRoutines()) {
                report += "\n" + line;
            }
            throw std::runtime_error(report);
        }
        const bool wasIdle = BackgroundWork::WaitUntilIdle(std::chrono::duration<float>(FrameSeconds));
        // The conditional picks the variable itself, so the decrement lands on just one budget.
        // With a factor of 0 that is always frames.
        --(wasIdle || busyFramesPerFrame == 0 ? frames : busyFrames);
        Step();
    }
}

void EngineTest::RunToEnd(Routine routine, float seconds) {
    const RoutineHandle handle = StartDetached(std::move(routine));
    StepUntil([&] { return !handle.IsRunning(); }, seconds);
}

} // namespace Testing
