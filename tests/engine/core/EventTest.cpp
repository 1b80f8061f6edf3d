/*
 * Checks events, bound callbacks and properties in the situations where lifetimes are delicate:
 * listeners that add, remove or destroy things while they are being called, and owners that die
 * before their callbacks.
 */
#include "engine/core/Property.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Counter : Trackable {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(EventTest, AnEmissionKeepsTheListItBeganWith) {
    std::string calls;
    // Held by pointer so that the first listener can destroy the event in mid-emission. The
    // listener after it is still called, and the one added during the emission is not.
    auto event = std::make_unique<Event<>>();
    event->Add([&] {
        calls += "a";
        event->Add([&] { calls += "late"; });
        event.reset();
    });
    event->Add([&] { calls += "b"; });
    (*event)();
    EXPECT_EQ(calls, "ab");
}

TEST(EventTest, ASubscriptionEndedDuringAnEmissionIsNotCalled) {
    Event<> event;
    // Declared before the first listener, which captures it by reference, and filled in
    // afterwards; the listener runs only once the event is emitted.
    Subscription second;
    event.Add([&] { second.Dispose(); });
    second = event.Add([] { ADD_FAILURE(); });
    event();
}

TEST(EventTest, ListenersAreRemovedByTokenIdentityOrOwner) {
    Event<int> event;
    Counter counter;
    const Action<int> action = [](int) { ADD_FAILURE(); };
    // Removal by the token that Add returned, then by an equal action, then by owner. An event
    // with no listeners left converts to false.
    event.Remove(event.Add(action));
    event.Add(action);
    event.Remove(action);
    event.Add(&counter, &Counter::Add);
    event(2);
    event.RemoveAll(&counter);
    event(3);
    EXPECT_EQ(counter.total, 2);
    EXPECT_FALSE(event);
}

TEST(EventTest, AFailingListenerDoesNotStopTheOthers) {
    Testing::ExpectLoggedError("broken");
    Event<> event;
    const Flag reached;
    event.Add([] { throw std::runtime_error("broken"); });
    event.Add(reached.Setter());
    event();
    EXPECT_TRUE(reached);
}

TEST(EventTest, ACallbackAfterItsOwnersDeathDoesNothing) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = *counter;
    const Action<int> method = Bind(counter.get(), &Counter::Add);
    // The raw pointer is never followed after the counter's death, because Bind checks its owner
    // before it runs the lambda.
    const Action<> lambda = Bind(counter.get(), [raw = counter.get()] { ++raw->total; });
    method(4);
    lambda();
    EXPECT_EQ(ref->total, 5);

    counter.reset();
    method(4);
    lambda();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Add(1), NullReference);
}

TEST(EventTest, AnActionMayReplaceItselfWhileItRuns) {
    Action<> action;
    std::string seen;
    // The text belongs to the running closure, so it can be read after the reset only if the
    // closure outlives its own call. Calling the now empty action does nothing.
    action = [&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    action();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(EventTest, APropertyReplaysItsValueAndThenReportsChanges) {
    Property<int> property(1);
    std::vector<int> seen;
    property.Subscribe([&](int value) { seen.push_back(value); });
    // Setting the value it already has is no change, so this is not reported.
    property.SetValue(1);
    property.SetValue(2);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

} // namespace
} // namespace Engine
