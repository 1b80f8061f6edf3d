/*
 * Covers the path of a battle event from queue to receiver. The queue releases numbered events
 * strictly in sequence, the bus hands an event to the handlers that accept its type, and the
 * worker joins the two, taking the number from a realtime answer. The last test looks at the scene
 * flow's sub-threads, which are created on first access.
 */
#include "api/realtime/BattleResponseBase.h"
#include "api/realtime/events/TapEvent.h"
#include "battle/core/events/BattleEvents.h"
#include "battle/core/flow/BattleSceneFlow.h"

#include <gtest/gtest.h>

namespace Tamsel::Events {
namespace {

using Battle::BattleSceneFlow;
using Battle::Events::SkillEvent;

// A numbered event takes part in the sequence; one made without this helper is plain and keeps the
// number 0.
std::shared_ptr<DomainEvent> Serial(int number) {
    auto event = std::make_shared<TapEvent>();
    event->IsSerial = true;
    event->SerialNumber = number;
    return event;
}

TEST(EventQueue, ReleasesSerialEventsInOrderAndWaitsAtAGap) {
    EventQueue<DomainEvent> queue;
    // After 1 is released the queue holds 3, 2 and expects 2. The next call returns nothing but
    // sorts them to 2, 3, so an empty answer does not mean an empty queue.
    queue.Enqueue(Serial(1));
    queue.Enqueue(Serial(3));
    queue.Enqueue(Serial(2));

    EXPECT_EQ(queue.Dequeue()->SerialNumber, 1);
    EXPECT_EQ(queue.Dequeue(), nullptr); // 3 is ahead of its turn: the queue sorts instead
    EXPECT_EQ(queue.Dequeue()->SerialNumber, 2);
    EXPECT_EQ(queue.Dequeue()->SerialNumber, 3);
    EXPECT_EQ(queue.Dequeue(), nullptr);
    EXPECT_EQ(queue.LastId(), 3);
}

TEST(EventQueue, DropsARepeatAndHoldsPlainEventsBehindAGap) {
    EventQueue<DomainEvent> queue;
    queue.Enqueue(Serial(1));
    EXPECT_EQ(queue.Dequeue()->SerialNumber, 1);

    queue.Enqueue(Serial(1));
    EXPECT_EQ(queue.Dequeue(), nullptr) << "the number just released counts as no event";

    queue.Enqueue(Serial(3));
    queue.Enqueue(std::make_shared<TapEvent>());
    EXPECT_EQ(queue.Dequeue(), nullptr) << "the plain event behind the gap is not released in that call";
    // The sort has put the plain event (number 0) first, so it leaves next; 3 still waits for 2.
    EXPECT_FALSE(queue.Dequeue()->IsSerial);
    EXPECT_EQ(queue.Dequeue(), nullptr);
    queue.Enqueue(Serial(2));
    // The 2 was added behind the 3, so this call finds 3 in front and merely sorts; the following
    // calls release both.
    EXPECT_EQ(queue.Dequeue(), nullptr);
    EXPECT_EQ(queue.Dequeue()->SerialNumber, 2);
    EXPECT_EQ(queue.Dequeue()->SerialNumber, 3);
}

TEST(EventBus, RaisesToEveryHandlerThatAcceptsInRegistrationOrder) {
    Bus bus;
    std::vector<std::string> heard;
    using TapHandler = BattleSceneFlow::EventHndler<TapEvent>;
    using SkillHandler = BattleSceneFlow::EventHndler<SkillEvent>;
    bus.Register(std::make_shared<TapHandler>([&](const std::shared_ptr<TapEvent>&) { heard.push_back("tap 1"); }));
    bus.Register(std::make_shared<SkillHandler>([&](const std::shared_ptr<SkillEvent>&) { heard.push_back("skill"); }));
    bus.Register(std::make_shared<TapHandler>([&](const std::shared_ptr<TapEvent>&) { heard.push_back("tap 2"); }));
    // A null handler is not stored: the raises below pass without it, and the count after
    // unregistering is 1.
    bus.Register(nullptr);

    bus.Raise(std::make_shared<TapEvent>());
    EXPECT_EQ(heard, (std::vector<std::string>{"tap 1", "tap 2"}));

    heard.clear();
    bus.Raise(std::make_shared<Battle::Events::TurnSkipEvent>());
    EXPECT_TRUE(heard.empty()) << "an event nobody accepts does nothing";

    // Handlers are removed by a sample event, not by identity: both that accept a tap go, and the
    // one for skills stays.
    bus.UnRegister(std::make_shared<TapEvent>());
    ASSERT_EQ(bus.Handlers().size(), 1U);
    bus.Raise(std::make_shared<SkillEvent>());
    EXPECT_EQ(heard, (std::vector<std::string>{"skill"}));

    bus.Dispose();
    bus.Raise(std::make_shared<SkillEvent>());
    EXPECT_EQ(heard.size(), 1U) << "a disposed handler drops its receiver";
}

TEST(EventBus, WorkerIgnoresNullAndTakesTheOrderOfARealtimeAnswer) {
    EventWorker worker;
    int taps = 0;
    worker.EventBus().Register(
        std::make_shared<BattleSceneFlow::EventHndler<TapEvent>>([&](const std::shared_ptr<TapEvent>&) { ++taps; }));
    worker.Update(nullptr);
    EXPECT_EQ(taps, 0);

    Response::BattleResponseBase answer;
    answer.SequentialId = 1;
    answer.IsSerial = true;
    // The tap carries no number of its own; the worker copies the serial flag and the sequence
    // number from the answer, which is why LastId becomes 1 after the pop.
    worker.Enqueue(std::make_shared<TapEvent>(), answer);
    const DomainEventPtr event = worker.Pop();
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->IsSerial);
    EXPECT_EQ(worker.LastId(), 1);
    // Pop only takes the event out of the queue. The handler is not called until the event is
    // passed to Update.
    worker.Update(event);
    EXPECT_EQ(taps, 1);
}

TEST(EventBus, TheFlowsSubThreadsAreMadeOnlyByTheIndexer) {
    BattleSceneFlow::SubThreads<BattleSceneFlow::BattleSceneThread> threads;
    EXPECT_FALSE(threads.IsActive(BattleSceneFlow::BattleSceneThread::Confirm));
    auto& confirm = threads[BattleSceneFlow::BattleSceneThread::Confirm];
    EXPECT_FALSE(confirm.Busy());
    // IsActive has created nothing; the indexer makes the thread on first use and returns the same
    // object afterwards, so references to it can be kept between lookups.
    EXPECT_EQ(&threads[BattleSceneFlow::BattleSceneThread::Confirm], &confirm);
}

} // namespace
} // namespace Tamsel::Events
