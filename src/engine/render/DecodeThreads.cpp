#include "engine/render/DecodeThreads.h"

#include "engine/core/PerRun.h"

#include <algorithm>
#include <deque>
#include <thread>
#include <utility>

namespace Engine {
namespace {

/// Enough to keep a frame's share of pictures coming without taking the cores that draw the window.
int ThreadCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 2);
}

class Threads {
public:
    Threads() {
        for (int index = 0, count = ThreadCount(); index < count; ++index) {
            _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
    }

    ~Threads() {
        for (std::jthread& thread : _threads) {
            thread.request_stop();
        }
        _queued.notify_all();
        // The threads are joined here, before the queue and its lock go.
        _threads.clear();
    }

    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;

    void Queue(const std::shared_ptr<DecodeJob>& job) {
        {
            const std::scoped_lock guard(_lock);
            _jobs.push_back(job);
        }
        _queued.notify_one();
    }

private:
    void Work(const std::stop_token& stop) {
        while (true) {
            std::shared_ptr<DecodeJob> job;
            {
                std::unique_lock guard(_lock);
                _queued.wait(guard, stop, [this] { return !_jobs.empty(); });
                if (stop.stop_requested()) {
                    return;
                }
                job = _jobs.front().lock();
                _jobs.pop_front();
            }
            if (job) {
                job->Run();
            }
        }
    }

    std::mutex _lock;
    std::condition_variable_any _queued;
    std::deque<std::weak_ptr<DecodeJob>> _jobs;
    std::vector<std::jthread> _threads;
};

struct State {
    std::unique_ptr<Threads> threads;
    bool isRealTime = false;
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
        guard.unlock();
        std::optional<Bitmap> pixels = Decode(std::move(png));
        guard.lock();
        _state = State::Finished;
        _work.reset();
        return pixels;
    }
    _finished.wait(guard, [this] { return _state == State::Finished; });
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
    _pixels = std::move(pixels);
    _state = State::Finished;
    _work.reset();
    guard.unlock();
    _finished.notify_all();
}

void DecodeThreads::Queue(const std::shared_ptr<DecodeJob>& job) {
    State& current = *state;
    if (!current.threads) {
        current.threads = std::make_unique<Threads>();
    }
    current.threads->Queue(job);
}

void DecodeThreads::SetRealTime(bool realTime) {
    state->isRealTime = realTime;
}

bool DecodeThreads::IsRealTime() {
    return state->isRealTime;
}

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
