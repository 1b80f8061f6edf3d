#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <thread>

namespace Platform {

/// Threads that each do one job and end. Destroying the group asks them to stop and waits for them.
class ThreadGroup {
public:
    ThreadGroup() = default;
    ~ThreadGroup();

    /// Gives the means to ask this one job to stop.
    std::stop_source Start(std::function<void(std::stop_token)> job);

private:
    struct Worker {
        std::atomic<bool> hasEnded = false;
        std::jthread thread;
    };

    std::list<Worker> _workers;
};

} // namespace Platform
