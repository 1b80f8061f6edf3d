/*
 * Runs one function on a thread of its own and raises the finished flag last, after a normal
 * return and after a logged exception alike.
 */
#include "masterdata/loading/Worker.h"

#include "engine/core/Log.h"

#include <memory>

namespace Tamsel {

Worker::Worker(std::function<void(std::stop_token)> work)
    : _thread([this, work = std::move(work), busy = std::make_unique<Engine::BackgroundWork>()](std::stop_token stop) {
          try {
              work(std::move(stop));
          } catch (...) {
              Engine::Log::CurrentException("worker thread");
          }
          _isFinished = true;
      }) {}

void Worker::Abort() {
    _thread.request_stop();
    // After a first Abort the thread is already joined, and joining it again would throw.
    if (_thread.joinable()) {
        _thread.join();
    }
}

} // namespace Tamsel
