#pragma once

#include "engine/core/Function.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {

/// What a listener, timer or tween shares with its Subscription.
struct SubscriptionState {
    virtual ~SubscriptionState() = default;
    bool IsActive() const { return !disposed && !owner.HasEnded(); }

    bool disposed = false;
    Life owner;
};

/// The token of a listener, timer or tween. Dropping it changes nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(const std::shared_ptr<SubscriptionState>& state) : _state(state) {}

    /// Ends it for good: it is not called again, even by an emission that is under way.
    void Dispose() const;
    bool IsActive() const;

    /// Ends it with `owner`. See also Component::UntilDisabled.
    Subscription UntilDestroyed(const Trackable& owner) const;

private:
    friend class EventBase;
    std::weak_ptr<SubscriptionState> _state;
};

/// Subscriptions that end together, at the latest with the bag.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(const SubscriptionBag&) = delete;
    SubscriptionBag& operator=(const SubscriptionBag&) = delete;
    ~SubscriptionBag() { Dispose(); }

    void Add(Subscription subscription);
    void Dispose();

private:
    std::vector<Subscription> _subscriptions;
};

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    void Remove(const Subscription& token);

    /// Removes every listener that was added for `owner`.
    void RemoveAll(const Trackable* owner);
    void Clear() { _listeners.reset(); }

    /// Whether anyone listens.
    explicit operator bool() const;

protected:
    using Listeners = std::vector<std::shared_ptr<SubscriptionState>>;

    Subscription Append(std::shared_ptr<SubscriptionState> listener);
    void RemoveIf(const std::function<bool(const SubscriptionState&)>& matches);
    static void LogFailedListener();

    // Replaced rather than changed, so an emission or a copy keeps the list that it began with.
    std::shared_ptr<const Listeners> _listeners;
};

/// An ordered listener list. An emission calls the listeners it began with, so the list may be changed or destroyed
/// meanwhile. Copying takes a snapshot: `std::exchange(OnEnd, {})()` fires once and leaves room for a new listener.
template <class... Args> class Event : public EventBase {
public:
    Subscription Add(Action<Args...> action) {
        return action ? Append(std::make_shared<Listener>(std::move(action))) : Subscription();
    }

    /// Adds a lambda or member function of `owner`. It leaves the list when `owner` is gone or by RemoveAll.
    template <class Owner, class Callable> Subscription Add(Owner* owner, Callable callable) {
        return Add(Bind(owner, std::move(callable))).UntilDestroyed(*owner);
    }

    /// Replaces all listeners.
    Subscription Set(Action<Args...> action) {
        Clear();
        return Add(std::move(action));
    }

    using EventBase::Remove;

    /// Removes the listeners that are copies of `action`.
    void Remove(const Action<Args...>& action) {
        RemoveIf([&](const SubscriptionState& state) { return static_cast<const Listener&>(state).action == action; });
    }

    void operator()(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners) {
            return;
        }
        for (const auto& listener : *listeners) {
            if (listener->IsActive()) {
                try {
                    static_cast<const Listener&>(*listener).action(args...);
                } catch (...) {
                    LogFailedListener();
                }
            }
        }
    }

private:
    struct Listener : SubscriptionState {
        explicit Listener(Action<Args...> call) : action(std::move(call)) {}
        Action<Args...> action;
    };
};

} // namespace Engine
