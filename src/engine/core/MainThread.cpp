/*
 * Serves two separate needs: an inbox of callbacks that Post fills and RunPosted empties, and a
 * count of living BackgroundWork objects that can be queried or waited on. Each has its own lock.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct Inbox {
    std::mutex lock;
    std::vector<std::function<void()>> posted;
};

PerRun<Inbox> inbox;

std::mutex workLock;
std::condition_variable workEnded;
int workCount = 0;
int peerCount = 0;

} // namespace

void MainThread::Post(std::function<void()> work) {
    Inbox& box = *inbox;
    const std::scoped_lock guard(box.lock);
    box.posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock guard(inbox->lock);
        // Taking the whole batch lets callbacks run unlocked. One that posts again neither blocks
        // nor extends this round; its work waits for the next call.
        due.swap(inbox->posted);
    }
    for (const auto& work : due) {
        // Caught one by one, so a callback that throws does not stop those after it.
        try {
            work();
        } catch (...) {
            Log::CurrentException("posted callback");
        }
    }
}

BackgroundWork::BackgroundWork(Awaits awaits) : _awaits(awaits) {
    const std::scoped_lock guard(workLock);
    ++workCount;
    peerCount += _awaits == Awaits::Peer ? 1 : 0;
}

BackgroundWork::~BackgroundWork() {
    const std::scoped_lock guard(workLock);
    peerCount -= _awaits == Awaits::Peer ? 1 : 0;
    if (--workCount == 0) {
        workEnded.notify_all();
    }
}

bool BackgroundWork::WaitUntilIdle(std::chrono::duration<float> limit) {
    std::unique_lock guard(workLock);
    // Returns true at once when no work is held, and false if some is still held when the limit
    // runs out.
    return workEnded.wait_for(guard, limit, [] { return workCount == 0; });
}

bool BackgroundWork::Held() {
    const std::scoped_lock guard(workLock);
    return workCount > 0;
}

bool BackgroundWork::AwaitsPeer() {
    const std::scoped_lock guard(workLock);
    return peerCount > 0;
}

} // namespace Engine
