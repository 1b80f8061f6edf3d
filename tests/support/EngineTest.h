#pragma once

#include "engine/Engine.h"
#include "engine/scene/Runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

/// A fixture with a running engine, stepped by hand at 30 frames a second.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 30;

    EngineTest();

    void Step(int frames = 1);

    /// One frame that lasts `seconds`, as on a device that draws at another rate.
    void StepFrameOf(float seconds);
    void StepSeconds(float seconds);

    /// Steps until `condition` holds, waiting for background work between frames. Throws, with the list of waiting
    /// routines, when it does not hold within `seconds` of game time. A frame in which other threads were still at
    /// work is not counted, since the machine's speed decides how many of them there are; only when there are many
    /// times more of them than of the frames allowed does the wait count as a hang.
    void StepUntil(const Engine::Function<bool()>& condition, float seconds = 30);

    /// As StepUntil, but every frame counts, those in which other threads were still at work too: for a wait that the
    /// game bounds in game time while work is held for good, such as an answer that never comes, so that a fault makes
    /// the test fail in that time rather than after the many frames allowed to a busy machine.
    void StepGameTimeUntil(const Engine::Function<bool()>& condition, float seconds);

    /// Starts `routine` and steps until it has ended.
    void RunToEnd(Engine::Routine routine, float seconds = 30);

    /// Quits the engine and starts a new one.
    void Restart();

    /// A component on a new active node.
    template <class T> static Engine::Ref<T> Spawn(std::string name = "Node") {
        return Engine::Node::Create(std::move(name))->AddComponent<T>();
    }

    /// Quits before the members of a derived fixture are destroyed, since hooks may still use them.
    void TearDown() override { _runtime.reset(); }

private:
    /// Counts the frames in which other threads were at work apart, up to `busyFramesPerFrame` for each allowed
    /// frame; with none, they count as the others do.
    void StepUntilCounting(const Engine::Function<bool()>& condition, float seconds, int busyFramesPerFrame);

    std::optional<Engine::Runtime> _runtime;
};

} // namespace Testing
