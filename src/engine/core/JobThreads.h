#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// A few threads that live as long as this and take jobs from one queue, first in, first out; each runs a job to its
/// end before it takes the next. Destroying it lets each thread end the job that it is on, drops the jobs that none has
/// begun, and waits for the threads. For work that comes again and again, which would otherwise wait each time for new
/// threads to be scheduled.
class JobThreads {
public:
    /// Threads of the background take no core from a running thread as they wake, but wait for their turn: on a busy
    /// machine the thread that queues their jobs keeps its core and goes on with its own work, so that a frame that
    /// hands out work is not cut short by it. Once running they have their fair share.
    enum class Priority { Normal, Background };

    explicit JobThreads(size_t count, Priority priority = Priority::Normal);
    ~JobThreads();
    JobThreads(const JobThreads&) = delete;
    JobThreads& operator=(const JobThreads&) = delete;

    /// Queues the job so many times, for as many threads to share.
    void Queue(const std::function<void()>& job, size_t times = 1);

private:
    void Work(const std::stop_token& stop, Priority priority);

    std::mutex _lock;
    std::condition_variable_any _queued;
    std::deque<std::function<void()>> _jobs;
    // Last, so that the threads are joined before the queue and its lock go.
    std::vector<std::jthread> _threads;
};

} // namespace Engine
