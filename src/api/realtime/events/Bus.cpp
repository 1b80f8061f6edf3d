/*
 * Delivers battle events to the registered handlers and numbers those that a realtime answer
 * brings. An event waits in the worker's queue until Pop releases it, and Update then raises it on
 * the bus.
 */
#include "api/realtime/events/Bus.h"

#include "api/realtime/BattleResponseBase.h"

namespace Tamsel::Events {

void Bus::Register(std::shared_ptr<IHandler<DomainEvent>> handler) {
    if (handler) {
        _handlers.push_back(std::move(handler));
    }
}

void Bus::RaiseEvent(const DomainEventPtr& event) {
    // A handler may register or remove others while it runs.
    const auto handlers = _handlers;
    // Walking the copy means that a handler removed meanwhile still gets this event, and one added
    // gets only later events.
    for (const auto& handler : handlers) {
        if (handler->CanHandle(event)) {
            handler->Handle(event);
        }
    }
}

void Bus::UnRegister(const DomainEventPtr& event) {
    std::erase_if(_handlers, [&](const auto& handler) { return handler->CanHandle(event); });
}

void Bus::Dispose() {
    for (const auto& handler : _handlers) {
        handler->Dispose();
    }
}

void EventWorker::Enqueue(DomainEventPtr event, const Response::BattleResponseBase& answer) {
    // Both fields are set before the event is queued, because Dequeue orders by them and may run
    // on another thread. The event must not be null.
    event->SerialNumber = answer.SequentialId;
    event->IsSerial = answer.IsSerial;
    Enqueue(std::move(event));
}

void EventWorker::Update(const DomainEventPtr& event) {
    if (event) {
        _bus.Raise(event);
    }
}

} // namespace Tamsel::Events
