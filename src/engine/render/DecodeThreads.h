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

} // namespace DecodeThreads

} // namespace Engine
