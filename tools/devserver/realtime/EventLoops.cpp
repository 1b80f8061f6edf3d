#include "devserver/realtime/EventLoops.h"

#include <algorithm>

namespace Tamsel::Server {

EventLoops::EventLoops(int threads) {
    for (int index = 0; index < std::max(threads, 1); ++index) {
        // Run by one thread: the loop takes no care for others that might wait on it.
        _loops.push_back(std::make_unique<boost::asio::io_context>(1));
        _work.push_back(boost::asio::make_work_guard(*_loops.back()));
    }
}

EventLoops::~EventLoops() {
    Stop();
}

boost::asio::io_context& EventLoops::Next() {
    return *_loops[_next++ % _loops.size()];
}

void EventLoops::Start() {
    for (const auto& loop : _loops) {
        _threads.emplace_back([&context = *loop] { context.run(); });
    }
}

void EventLoops::Stop() {
    for (const auto& loop : _loops) {
        loop->stop();
    }
    for (std::thread& thread : _threads) {
        thread.join();
    }
    _threads.clear();
}

} // namespace Tamsel::Server
