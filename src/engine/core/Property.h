#pragma once

#include "engine/core/Event.h"

namespace Engine {

/// A value that tells its listeners when it changes.
template <class T> class Property {
public:
    Property() = default;
    explicit Property(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (!(value == _value)) {
            SetValueAndNotify(std::move(value));
        }
    }

    /// Notifies even when the value is the same.
    void SetValueAndNotify(T value) {
        _value = std::move(value);
        Changed(_value);
    }

    /// Calls `listener` with the current value at once, then with every change.
    Subscription Subscribe(Action<T> listener) {
        Subscription subscription = Changed.Add(listener);
        listener(_value);
        return subscription;
    }

    Event<T> Changed;

private:
    T _value{};
};

} // namespace Engine
