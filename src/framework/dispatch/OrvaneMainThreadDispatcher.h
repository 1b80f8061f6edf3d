#pragma once

#include "framework/dispatch/ICoroutineUpdater.h"

#include <mutex>

namespace KestroFW {

/// The updater of a running game: it starts committed routines as its own, so they go on across scene loads.
/// Any thread may commit.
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
    /// Late in the frame, so that a routine committed by the game's routines or the components' frames starts in the
    /// frame that asks for it: a web request is then sent at once and its answer is ready by the next frame.
    void EachLateFrame() override;
    void WhenEnabled() override;
    void Poll();
    void WhenQuitting() override { Destroy(); }
    void WhenDisabled() override;
    void WhenDestroyed() override { StopStartedForThisFrame(); }
    void StopStartedForThisFrame();

    std::mutex _lockObj;
    std::vector<Routine> _coroutines;

    /// Started by CommitForThisFrame, which the engine does not stop with this component as it does the others.
    std::vector<Routine> _startedForThisFrame;

    Event<> _polls;
};

} // namespace KestroFW
