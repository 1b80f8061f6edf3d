/*
 * Decodes PNG pictures on a few threads, or on the caller's when it needs one that no thread has
 * begun. Whoever moves a job from Waiting to Running under its lock owns the decoding, so Take and
 * Run never both do it. The threads, the real-time switch and the list of covers live in one state
 * for each run.
 */
#include "engine/render/DecodeThreads.h"

#include "engine/core/JobThreads.h"
#include "engine/core/PerRun.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {
namespace {

/// Enough to keep a frame's share of pictures coming without taking the cores that draw the window.
int ThreadCount() {
    // The core count may be reported as 0 when unknown, which still gives one thread; 8 cores or
    // more give two.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 2);
}

struct State {
    std::unique_ptr<JobThreads> threads;
    bool isRealTime = false;
    // Serve only as identities and are never followed.
    std::vector<const void*> hidingCovers;
};

PerRun<State> state;

std::optional<Bitmap> Decode(std::vector<uint8_t> png) {
    return Bitmap::FromPng(png);
}

} // namespace

std::optional<Bitmap> DecodeJob::Take() {
    std::unique_lock guard(_lock);
    if (_state == State::Waiting) {
        _state = State::Running;
        std::vector<uint8_t> png = std::move(_png);
        // Decoding happens without the lock, so IsFinished answers at once meanwhile. The state
        // already says Running, which makes a later Run return without touching the bytes moved
        // out here.
        guard.unlock();
        std::optional<Bitmap> pixels = Decode(std::move(png));
        guard.lock();
        _state = State::Finished;
        _work.reset();
        return pixels;
    }
    _finished.wait(guard, [this] { return _state == State::Finished; });
    // Moving alone would leave the optional filled with an emptied bitmap; the exchange makes a
    // second Take return nothing.
    return std::exchange(_pixels, std::nullopt);
}

bool DecodeJob::IsFinished() const {
    const std::scoped_lock guard(_lock);
    return _state == State::Finished;
}

void DecodeJob::Run() {
    std::unique_lock guard(_lock);
    if (_state != State::Waiting) {
        return;
    }
    _state = State::Running;
    std::vector<uint8_t> png = std::move(_png);
    guard.unlock();
    std::optional<Bitmap> pixels = Decode(std::move(png));
    guard.lock();
    // Stored before the state says Finished and under the same lock, so a waiting Take finds the
    // pixels in place.
    _pixels = std::move(pixels);
    _state = State::Finished;
    _work.reset();
    guard.unlock();
    _finished.notify_all();
}

void DecodeThreads::Queue(const std::shared_ptr<DecodeJob>& job) {
    State& current = *state;
    if (!current.threads) {
        current.threads = std::make_unique<JobThreads>(static_cast<size_t>(ThreadCount()));
    }
    // Held weakly, so that a job whose texture has gone is never begun.
    current.threads->Queue([weak = std::weak_ptr(job)] {
        if (const std::shared_ptr<DecodeJob> queued = weak.lock()) {
            queued->Run();
        }
    });
}

void DecodeThreads::SetRealTime(bool realTime) {
    state->isRealTime = realTime;
}

bool DecodeThreads::IsRealTime() {
    return state->isRealTime;
}

// Repeating a call changes nothing, so calls need not be balanced. A cover has to withdraw before
// it goes away, or its address stays listed and the screen keeps counting as hidden.
void DecodeThreads::SetHides(const void* cover, bool hides) {
    std::vector<const void*>& covers = state->hidingCovers;
    const bool listed = std::ranges::find(covers, cover) != covers.end();
    if (hides && !listed) {
        covers.push_back(cover);
    } else if (!hides && listed) {
        std::erase(covers, cover);
    }
}

bool DecodeThreads::IsScreenHidden() {
    return !state->hidingCovers.empty();
}

} // namespace Engine
