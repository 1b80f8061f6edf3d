#pragma once

#include "engine/core/MainThread.h"
#include "engine/render/Bitmap.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace Engine {

/// The decoding of one PNG file, shared by the texture that waits for it and the thread that does it; neither holds
/// the other. The queue holds a job weakly, so one whose texture has gone is never begun, and one that has begun ends
/// on its thread and drops its pixels. One that no thread has begun yet is done by whoever first needs it. Until it is
/// finished it counts as background work, which a host that steps the game as fast as it can waits for.
class DecodeJob {
public:
    explicit DecodeJob(std::vector<uint8_t> png) : _png(std::move(png)), _work(std::make_unique<BackgroundWork>()) {}

    /// The pixels, for one taker: decoded here if no thread has begun, else when the thread that has is done. Nothing
    /// for a damaged picture.
    std::optional<Bitmap> Take();

    /// Whether Take would neither wait nor decode.
    bool IsFinished() const;

    /// For a decoding thread: decodes the picture unless someone has begun it.
    void Run();

private:
    enum class State { Waiting, Running, Finished };

    mutable std::mutex _lock;
    std::condition_variable _finished;
    State _state = State::Waiting;
    std::vector<uint8_t> _png;
    std::optional<Bitmap> _pixels;
    std::unique_ptr<BackgroundWork> _work;
};

/// The engine's threads that decode pictures. They are made at the first job of a run and end with the run, each
/// after the job it is on; jobs are begun in the order in which they were queued.
namespace DecodeThreads {

void Queue(const std::shared_ptr<DecodeJob>& job);

/// Whether the game runs against the wall clock, as in a window. Routines that decode pictures then take in each frame
/// those that the threads have finished, so the frame in which a picture comes varies from run to run. Otherwise, as
/// in the pilot and the tests, they wait for the threads at fixed points, and a run takes the same frames on every
/// machine. Off at the start of each run.
void SetRealTime(bool realTime);
bool IsRealTime();

/// A cover that hides the whole screen, as a screen's fade does at its height, says so here, and again when it no
/// longer does. While one hides it, a picture drawn beneath it for the first time goes to the threads and is left out
/// of the frames until it is decoded, since nothing beneath the cover shows (what is drawn over it does): a screen that
/// loads behind its cover does not decode its pictures in its own frames, and in the pilot, which waits for the
/// threads, each comes in the next frame.
void SetHides(const void* cover, bool hides);
bool IsScreenHidden();

} // namespace DecodeThreads

} // namespace Engine
