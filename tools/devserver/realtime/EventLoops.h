#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace Tamsel::Server {

/// Event loops of one thread each. A connection lives on one of them, so that the steps of its reads and writes run on
/// the thread that it woke and hand nothing to another: many loops on one shared context would wake a sleeping thread
/// for nearly every step, and on a busy machine those wake-ups cost more than the steps.
class EventLoops {
public:
    explicit EventLoops(int threads);
    ~EventLoops();
    EventLoops(const EventLoops&) = delete;
    EventLoops& operator=(const EventLoops&) = delete;

    /// The loops in turn, one for each new connection.
    boost::asio::io_context& Next();

    boost::asio::io_context& First() { return *_loops.front(); }

    /// Each loop runs on a thread of its own until Stop.
    void Start();

    /// Stops every loop and waits for its thread; what the loops hold stays until they go.
    void Stop();

private:
    std::vector<std::unique_ptr<boost::asio::io_context>> _loops;
    std::vector<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> _work;
    std::vector<std::thread> _threads;
    std::atomic<size_t> _next = 0;
};

} // namespace Tamsel::Server
