/*
 * Runs queued jobs on a fixed set of threads. Queue adds under the lock and wakes threads; each
 * thread loops in Work, taking the front job under the lock and running it outside, until the
 * destructor asks it to stop.
 */
#include "engine/core/JobThreads.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace Engine {

namespace {

void TakePriority(JobThreads::Priority priority) {
#if defined(__linux__)
    // A batch thread that wakes does not preempt the running one; it waits for the scheduler's next turn.
    if (priority == JobThreads::Priority::Background) {
        // Linux demands a static priority of 0 for SCHED_BATCH.
        const sched_param none{};
        pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
    }
#else
    static_cast<void>(priority);
#endif
}

} // namespace

JobThreads::JobThreads(size_t count, Priority priority) {
    for (size_t index = 0; index < count; ++index) {
        _threads.emplace_back([this, priority](const std::stop_token& stop) { Work(stop, priority); });
    }
}

JobThreads::~JobThreads() {
    // All threads are asked to stop before clear joins the first, so they wind down side by side.
    for (std::jthread& thread : _threads) {
        thread.request_stop();
    }
    _queued.notify_all();
    _threads.clear();
}

void JobThreads::Queue(const std::function<void()>& job, size_t times) {
    {
        const std::scoped_lock guard(_lock);
        _jobs.insert(_jobs.end(), times, job);
    }
    if (times == 1) {
        _queued.notify_one();
    } else {
        _queued.notify_all();
    }
}

void JobThreads::Work(const std::stop_token& stop, Priority priority) {
    TakePriority(priority);
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock guard(_lock);
            _queued.wait(guard, stop, [this] { return !_jobs.empty(); });
            // Stop is checked before the queue is touched, which is what drops waiting jobs.
            if (stop.stop_requested()) {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs unlocked, so a job may itself call Queue. It must not throw: an exception that
        // leaves a thread ends the process.
        job();
    }
}

} // namespace Engine
