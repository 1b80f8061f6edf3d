#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <stop_token>
#include <thread>

namespace Platform {

/// Threads that each do one job at a time, as many at once as are started. A thread whose job has ended waits for the
/// next, so that a job seldom pays for a thread of its own. Destroying the group asks the jobs to stop and waits for
/// them.
class ThreadGroup {
public:
    ThreadGroup() = default;
    ~ThreadGroup();
    ThreadGroup(const ThreadGroup&) = delete;
    ThreadGroup& operator=(const ThreadGroup&) = delete;

    /// Gives the means to ask this one job to stop. What the job holds goes as soon as it returns.
    std::stop_source Start(std::function<void(std::stop_token)> job);

private:
    struct Worker {
        std::function<void(std::stop_token)> job;
        std::stop_source stop{std::nostopstate};
        bool busy = false;
        std::condition_variable wake;
        std::thread thread;
    };

    void Work(Worker& worker);

    std::mutex _lock;
    bool _closing = false;
    std::list<Worker> _workers;
};

} // namespace Platform
