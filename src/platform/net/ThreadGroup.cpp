#include "platform/net/ThreadGroup.h"

namespace Platform {

ThreadGroup::~ThreadGroup() {
    for (Worker& worker : _workers) {
        worker.thread.request_stop();
    }
}

std::stop_source ThreadGroup::Start(std::function<void(std::stop_token)> job) {
    _workers.remove_if([](const Worker& worker) { return worker.hasEnded.load(); });
    Worker& worker = _workers.emplace_back();
    worker.thread = std::jthread([&worker, job = std::move(job)](std::stop_token stop) mutable {
        std::exchange(job, nullptr)(std::move(stop));
        worker.hasEnded = true;
    });
    return worker.thread.get_stop_source();
}

} // namespace Platform
