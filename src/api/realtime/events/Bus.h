#pragma once

#include "Prelude.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace Tamsel::Response {
struct BattleResponseBase;
} // namespace Tamsel::Response

namespace Tamsel::Events {

/// Anything that travels on the bus.
class Message {
public:
    virtual ~Message() = default;
};

/// A battle input: a tap, a target change, a fever, a skill or a turn skip.
class DomainEvent : public Message {
public:
    DomainEvent() : TimeStamp(std::chrono::system_clock::now()) {}

    /// It must be delivered in the order of SerialNumber.
    bool IsSerial = false;
    int SerialNumber = 0;

    /// The local time at which it was made.
    std::chrono::system_clock::time_point TimeStamp;
};

using DomainEventPtr = std::shared_ptr<DomainEvent>;

/// Receives the events that it accepts.
template <class T> class IHandler {
public:
    virtual ~IHandler() = default;
    virtual bool CanHandle(const std::shared_ptr<T>& event) const = 0;
    virtual void Handle(const std::shared_ptr<T>& event) = 0;
    virtual void Dispose() {}
};

/// Hands each event to every handler that accepts it, in the order they came.
class Bus {
public:
    void Register(std::shared_ptr<IHandler<DomainEvent>> handler);

    template <std::derived_from<DomainEvent> T> void Raise(const std::shared_ptr<T>& event) {
        RaiseEvent(std::static_pointer_cast<DomainEvent>(event));
    }

    /// Removes every handler that would accept the event.
    void UnRegister(const DomainEventPtr& event);

    /// Disposes the handlers; they stay registered.
    void Dispose();

    const std::vector<std::shared_ptr<IHandler<DomainEvent>>>& Handlers() const { return _handlers; }

private:
    void RaiseEvent(const DomainEventPtr& event);

    std::vector<std::shared_ptr<IHandler<DomainEvent>>> _handlers;
};

/// Holds events until their turn. A serial event waits for the one numbered before it; one that was released already
/// is dropped. Other threads may enqueue.
template <std::derived_from<DomainEvent> T> class EventQueue {
public:
    EventQueue() { _events.reserve(16); }

    void Enqueue(std::shared_ptr<T> event) {
        const std::scoped_lock hold(Lock);
        _events.push_back(std::move(event));
    }

    /// At most one event; null when none is due.
    std::shared_ptr<T> Dequeue() {
        const std::scoped_lock hold(Lock);
        if (_events.empty()) {
            return nullptr;
        }
        std::shared_ptr<T> head = _events.front();
        if (!head->IsSerial) {
            _events.erase(_events.begin());
            return head;
        }
        if (head->SerialNumber == _lastId) {
            _events.erase(_events.begin());
            return nullptr;
        }
        if (head->SerialNumber == _lastId + 1) {
            _lastId = head->SerialNumber;
            _events.erase(_events.begin());
            return head;
        }
        std::stable_sort(_events.begin(), _events.end(),
                         [](const auto& a, const auto& b) { return a->SerialNumber < b->SerialNumber; });
        return nullptr;
    }

    int LastId() const {
        const std::scoped_lock hold(Lock);
        return _lastId;
    }

private:
    mutable std::mutex Lock;
    std::vector<std::shared_ptr<T>> _events;
    int _lastId = 0;
};

/// The battle's queue of inputs and the bus that delivers them.
class EventWorker {
public:
    void Enqueue(DomainEventPtr event) { _eventStore.Enqueue(std::move(event)); }

    /// Takes the place in the order from the realtime answer that brought the event.
    void Enqueue(DomainEventPtr event, const Response::BattleResponseBase& answer);

    DomainEventPtr Pop() { return _eventStore.Dequeue(); }

    /// Raises the event; null raises nothing.
    void Update(const DomainEventPtr& event);

    int LastId() const { return _eventStore.LastId(); }
    Bus& EventBus() { return _bus; }
    void Dispose() { _bus.Dispose(); }

private:
    EventQueue<DomainEvent> _eventStore;
    Bus _bus;
};

} // namespace Tamsel::Events
