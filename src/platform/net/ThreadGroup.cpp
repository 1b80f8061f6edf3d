#include "platform/net/ThreadGroup.h"

#include <algorithm>
#include <utility>

namespace Platform {

ThreadGroup::~ThreadGroup() {
    {
        const std::scoped_lock guard(_lock);
        _closing = true;
        for (Worker& worker : _workers) {
            worker.stop.request_stop();
            worker.wake.notify_one();
        }
    }
    for (Worker& worker : _workers) {
        worker.thread.join();
    }
}

std::stop_source ThreadGroup::Start(std::function<void(std::stop_token)> job) {
    const std::scoped_lock guard(_lock);
    const auto idle = std::ranges::find(_workers, false, &Worker::busy);
    Worker& worker = idle != _workers.end() ? *idle : _workers.emplace_back();
    worker.job = std::move(job);
    worker.stop = std::stop_source();
    worker.busy = true;
    if (worker.thread.joinable()) {
        worker.wake.notify_one();
    } else {
        try {
            worker.thread = std::thread([this, &worker] { Work(worker); });
        } catch (...) {
            // Only the worker just added lacks a thread; left behind, it would be joined when the group goes.
            _workers.pop_back();
            throw;
        }
    }
    return worker.stop;
}

void ThreadGroup::Work(Worker& worker) {
    std::unique_lock guard(_lock);
    while (true) {
        worker.wake.wait(guard, [&] { return worker.job || _closing; });
        if (!worker.job) {
            return;
        }
        std::function<void(std::stop_token)> job = std::exchange(worker.job, nullptr);
        const std::stop_token stop = worker.stop.get_token();
        guard.unlock();
        job(stop);
        // What the job holds, such as the work that a run waits for, goes now, and outside the lock, whatever its
        // destruction does.
        job = nullptr;
        guard.lock();
        worker.busy = false;
    }
}

} // namespace Platform
