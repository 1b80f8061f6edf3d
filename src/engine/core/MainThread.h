#pragma once

#include <chrono>
#include <functional>

namespace Engine {

namespace MainThread {

/// Runs `work` at the start of the next frame, in the order of posting. Callable from any thread.
void Post(std::function<void()> work);

/// Runs what was posted before this call. For the runtime only.
void RunPosted();

} // namespace MainThread

/// Held while another thread works on something that the game waits for. A host that steps the game as fast as it
/// can waits for such work first, so that a request does not time out merely because game time is racing.
class BackgroundWork {
public:
    /// Work done on this machine, or an answer awaited from another: a server or the players of a room.
    enum class Awaits { Work, Peer };

    explicit BackgroundWork(Awaits awaits = Awaits::Work);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    /// False when work was still going on after `limit`.
    static bool WaitUntilIdle(std::chrono::duration<float> limit);

    /// True while some of the work held is an answer awaited from another machine, which tells a wait on the network
    /// from the game's own work.
    static bool AwaitsPeer();

    /// True while any work is held: the game waits on something that is under way.
    static bool Held();

private:
    Awaits _awaits;
};

} // namespace Engine
