#pragma once

#include "framework/dispatch/ICoroutineUpdater.h"

#include <mutex>

namespace KestroFW {

/// The updater of a running game: it runs committed routines itself, so they go on across scene loads. Any thread may
/// commit. What it runs is the framework's work for the game (loads, downloads, lists), whose end others wait for: it
/// steps those routines just before the game's own in each frame, so that a routine of the game that waits for one of
/// them goes on in the frame in which it ended rather than the next, whichever began first.
class OrvaneMainThreadDispatcher final : public Component, public ICoroutineUpdater {
    DESCRIBED(OrvaneMainThreadDispatcher, Component);

public:
    static Ref<OrvaneMainThreadDispatcher> FindOrCreate();

    void Commit(Routine routine) override;

    /// Starts it in this frame's pass over the routines, after the components' frames, or in the next frame's when
    /// that pass is over.
    void CommitForThisFrame(Routine routine) override;
    void Destroy() override;

    /// Calls `poll` in every frame once the components' frames are over, just before the routines, until the
    /// subscription is disposed: for work that ends between two frames, so that what it hands over is there for the
    /// routines that wait for it in that frame rather than the next, and for the components' frames from the next
    /// on, as when a routine of that frame hands it over. Without a dispatcher nothing is called.
    static Subscription PollBeforeRoutines(Action<> poll);

private:
    /// Late in the frame, so that a routine committed by the game's routines or the components' frames takes its first
    /// step in the frame that asks for it: a web request is then sent at once and its answer is ready by the next
    /// frame.
    void EachLateFrame() override;
    void WhenEnabled() override;
    void Poll();
    void WhenQuitting() override { Destroy(); }
    void WhenDisabled() override;
    void WhenDestroyed() override { StopStarted(); }
    void StopStarted();

    std::mutex _lockObj;
    std::vector<Routine> _coroutines;

    /// Started by CommitForThisFrame, which the engine does not stop with this component.
    std::vector<Routine> _startedForThisFrame;

    /// Committed and begun: each steps once a frame, before the game's routines, until it ends or the node goes.
    std::vector<Routine> _running;

    Event<> _polls;
};

} // namespace KestroFW
