#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace Engine {

class World;

/// The points of a frame at which the engine's systems run, in order. Posted callbacks and scene loads come before
/// them, and destruction after. The host draws between two frames.
enum class Phase {
    Input,     ///< Then the start hooks, EachFrame, the routines and the timers.
    Animation, ///< Tweens, animators, skeletons and particles. Then EachLateFrame.
    Layout,    ///< Then the routines that wait for the end of the frame.
    Media,     ///< Sound and movies.
};

/// One run of the engine, from start to quit. It needs no window and no device. One exists at a time.
class Runtime {
public:
    Runtime();

    /// Quits: runs the quit, disable and destroy hooks, stops all routines and destroys all PerRun state.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame that lasts `seconds`.
    void Tick(float seconds);

    /// Fires once a frame. A system adds itself when it is first used, typically from a PerRun's constructor.
    static Event<>& At(Phase phase);

    /// Asks the host to end the run after this frame.
    static void RequestQuit();
    static bool QuitRequested();

    /// The quit hooks have run and everything is being destroyed, or no runtime exists.
    static bool IsShuttingDown();

private:
    std::unique_ptr<World> _world;
};

} // namespace Engine
