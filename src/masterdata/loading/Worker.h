#pragma once

#include "engine/core/MainThread.h"

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

namespace Tamsel {

/// One piece of work on a thread of its own. Destroying it aborts it.
class Worker {
public:
    /// An exception is logged and ends the work.
    explicit Worker(std::function<void(std::stop_token)> work);

    /// Once true, whatever the work wrote may be read. It never turns true after Abort.
    bool IsDone() const { return _isFinished && !_thread.get_stop_token().stop_requested(); }

    /// Asks the work to stop, and waits for it to do so.
    void Abort();

    /// Asks the work to stop without waiting.
    void RequestStop() { _thread.request_stop(); }

private:
    std::atomic<bool> _isFinished = false;
    std::jthread _thread;
};

} // namespace Tamsel
