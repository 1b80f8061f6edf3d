#include "platform/net/ThreadGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <memory>
#include <semaphore>

namespace Platform {
namespace {

/// Runs a job in the group and waits for it; the thread that ran it.
std::thread::id RunOne(ThreadGroup& group, std::shared_ptr<void> held = nullptr) {
    auto ran = std::make_shared<std::promise<std::thread::id>>();
    std::future<std::thread::id> id = ran->get_future();
    group.Start([ran, held = std::move(held)](std::stop_token) { ran->set_value(std::this_thread::get_id()); });
    return id.get();
}

TEST(ThreadGroup, AJobThatWaitsHoldsUpNoOtherAndAnEndedOneLendsItsThread) {
    std::binary_semaphore release(0);
    ThreadGroup group;
    auto waiting = std::make_shared<std::promise<std::thread::id>>();
    std::future<std::thread::id> waiterId = waiting->get_future();
    group.Start([&release, waiting](std::stop_token) {
        waiting->set_value(std::this_thread::get_id());
        release.acquire();
    });
    const std::thread::id waiter = waiterId.get();

    // The first waits still, so the next runs beside it; what it held goes once it has returned.
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    const std::thread::id other = RunOne(group, std::move(held));
    EXPECT_NE(other, waiter);
    for (int tries = 0; !watched.expired() && tries < 100000; ++tries) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(watched.expired());

    // Its thread takes a later job rather than a new thread: as soon as it has marked itself free.
    bool taken = false;
    for (int tries = 0; !taken && tries < 1000; ++tries) {
        taken = RunOne(group) == other;
    }
    EXPECT_TRUE(taken) << "an ended job's thread was never taken again";
    release.release();
}

TEST(ThreadGroup, DestroyingTheGroupAsksEachJobToStopAndWaitsForIt) {
    std::atomic<bool> stopped = false;
    std::binary_semaphore started(0);
    {
        ThreadGroup group;
        const std::stop_source ownStop = group.Start([&](const std::stop_token& stop) {
            started.release();
            while (!stop.stop_requested()) {
                std::this_thread::yield();
            }
            stopped = true;
        });
        EXPECT_FALSE(ownStop.stop_requested());
        started.acquire();
    }
    EXPECT_TRUE(stopped);

    // A job's own stop reaches it alone.
    std::binary_semaphore asked(0);
    ThreadGroup group;
    std::stop_source first = group.Start([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::yield();
        }
        asked.release();
    });
    const std::stop_source second = group.Start([](std::stop_token) {});
    first.request_stop();
    asked.acquire();
    EXPECT_FALSE(second.stop_requested());
}

TEST(ThreadGroup, AJobAsleepOnItsTokenOnATakenThreadWakesWhenTheGroupGoesHoweverSoon) {
    // As the server's delays sleep: a wait that only the stop ends, on a thread an earlier job lent. The group goes
    // before the job has begun, while it starts to wait, or once it waits.
    for (int round = 0; round < 60; ++round) {
        std::atomic<bool> woken = false;
        std::binary_semaphore started(0);
        {
            ThreadGroup group;
            RunOne(group);
            group.Start([&](const std::stop_token& stop) {
                started.release();
                std::mutex unshared;
                std::unique_lock guard(unshared);
                std::condition_variable_any().wait(guard, stop, [] { return false; });
                woken = true;
            });
            if (round % 3 != 0) {
                started.acquire();
            }
            if (round % 3 == 2) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        ASSERT_TRUE(woken) << "round " << round;
    }
}

} // namespace
} // namespace Platform
