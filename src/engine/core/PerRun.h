#pragma once

#include <atomic>

namespace Engine {

/// The part of PerRun that does not depend on its type.
class PerRunBase {
public:
    /// Destroys every value, newest first. The runtime does this when it shuts down.
    static void ResetAll();

protected:
    void* Create(void* (*make)(), void (*destroy)(void*));

    std::atomic<void*> _value = nullptr;
};

/// The only form that mutable static state takes: made on first use and destroyed with the Runtime, so that a test
/// or a restarted game begins clean. Declare it `static inline` in a class or at namespace scope in a .cpp file.
template <class T> class PerRun : PerRunBase {
public:
    T& operator*() {
        void* value = _value.load(std::memory_order_acquire);
        return *static_cast<T*>(value ? value : Create(&Make, &Destroy));
    }

    T* operator->() { return &**this; }

private:
    static void* Make() { return new T(); }
    static void Destroy(void* value) { delete static_cast<T*>(value); }
};

} // namespace Engine
