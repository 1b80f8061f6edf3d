/*
 * Keeps listener lists that are replaced as a whole, never changed in place. Append and RemoveIf
 * copy the current list, drop the ended listeners and put the copy in its place. A Subscription
 * holds its state weakly, so ending it only marks that state; the entry itself stays until a later
 * change of the list sweeps it out.
 */
#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

void Subscription::Dispose() const {
    // An empty token, or one whose listener is gone, does nothing.
    if (const auto state = _state.lock()) {
        state->disposed = true;
    }
}

bool Subscription::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

Subscription Subscription::UntilDestroyed(const Trackable& owner) const {
    if (const auto state = _state.lock()) {
        // There is one owner per listener, so a later call replaces the earlier owner.
        state->owner = owner.GetLife();
    }
    return *this;
}

void SubscriptionBag::Add(Subscription subscription) {
    // Sweeps ended subscriptions on every addition, so a bag that lives long does not keep
    // growing.
    std::erase_if(_subscriptions, [](const Subscription& held) { return !held.IsActive(); });
    _subscriptions.push_back(std::move(subscription));
}

void SubscriptionBag::Dispose() {
    for (const Subscription& subscription : _subscriptions) {
        subscription.Dispose();
    }
    _subscriptions.clear();
}

void EventBase::Remove(const Subscription& token) {
    const auto removed = token._state.lock();
    // An expired token yields null, which equals no listener's address, so then only ended
    // listeners go.
    RemoveIf([&](const SubscriptionState& listener) { return &listener == removed.get(); });
}

void EventBase::RemoveAll(const Trackable* owner) {
    RemoveIf([&](const SubscriptionState& listener) { return owner && listener.owner.Target() == owner; });
}

EventBase::operator bool() const {
    return _listeners && std::ranges::any_of(*_listeners, [](const auto& listener) { return listener->IsActive(); });
}

Subscription EventBase::Append(std::shared_ptr<SubscriptionState> listener) {
    Listeners next = _listeners ? *_listeners : Listeners();
    std::erase_if(next, [](const auto& held) { return !held->IsActive(); });
    next.push_back(listener);
    _listeners = std::make_shared<const Listeners>(std::move(next));
    return Subscription(listener);
}

void EventBase::RemoveIf(const std::function<bool(const SubscriptionState&)>& matches) {
    if (!_listeners) {
        return;
    }
    Listeners next = *_listeners;
    std::erase_if(next, [&](const auto& held) { return !held->IsActive() || matches(*held); });
    _listeners = std::make_shared<const Listeners>(std::move(next));
}

void EventBase::LogFailedListener() {
    Log::CurrentException("event listener");
}

} // namespace Engine
