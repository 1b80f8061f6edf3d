#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

class Trackable;

/// Tells whether one Trackable still exists. May be copied and dropped on any thread.
class Life {
public:
    Life() = default;
    Life(const Life& other) noexcept;
    Life(Life&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
    Life& operator=(Life other) noexcept;
    ~Life();

    /// The object, or null when it is gone or there never was one.
    Trackable* Target() const { return _block ? _block->target : nullptr; }

    /// There was an object, and it is gone.
    bool HasEnded() const { return _block && !_block->target; }

    /// Stays the same, and unique, after the object is gone.
    const void* Identity() const { return _block; }

private:
    friend class Trackable;

    struct Block {
        Trackable* target;
        std::atomic<int> holders = 1;
    };

    Block* _block = nullptr;
};

/// Base of everything that a Ref, a bound callback or a member routine can follow. A copy is a different object.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) noexcept {}
    Trackable& operator=(const Trackable&) noexcept { return *this; }
    virtual ~Trackable();

    const Life& GetLife() const;

protected:
    /// Makes every handle read null ahead of the destructor.
    void EndLife();

private:
    mutable Life _life;
};

/// Thrown when a null or expired Ref is used.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The readable, fully qualified name of a C++ type.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType, bool expired);

/// A weak, checked handle: null once the object is destroyed, and throwing when a null one is used.
/// T may be incomplete where the Ref is only stored, and may be an interface that a Trackable implements.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : _object(object) {
        if (object) {
            _life = LifeOf(*object);
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : _object(&object), _life(LifeOf(object)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _object(other.Get()), _life(other.GetLife()) {}

    /// The object or null. Do not store the result.
    T* Get() const { return _life.Target() ? _object : nullptr; }

    T* operator->() const {
        if (!_life.Target()) {
            ThrowNullReference(typeid(T*), _life.HasEnded());
        }
        return _object;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _life.Target() != nullptr; }

    /// The same object as a U, or null when it is none.
    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    const Life& GetLife() const { return _life; }

    bool operator==(std::nullptr_t) const { return !_life.Target(); }
    template <class U> bool operator==(const U* other) const { return Get() == other; }
    template <class U> bool operator==(const Ref<U>& other) const { return _life.Target() == other.GetLife().Target(); }

private:
    template <class U> static const Life& LifeOf(U& object) {
        if constexpr (std::derived_from<U, Trackable>) {
            return object.GetLife();
        } else {
            return dynamic_cast<const Trackable&>(object).GetLife();
        }
    }

    T* _object = nullptr;
    Life _life;
};

template <class T> Ref(T*) -> Ref<T>;

/// Makes a callback that does nothing once `owner` is gone, from a member function or from a lambda that uses it.
template <class Owner, class Callable> auto Bind(Ref<Owner> owner, Callable callable) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
        return [owner, callable]<class... Args>(Args&&... args)
            requires std::invocable<Callable, Owner*, Args...>
        {
            if (Owner* object = owner.Get()) {
                (object->*callable)(std::forward<Args>(args)...);
            }
        };
    } else {
        return [life = owner.GetLife(), callable]<class... Args>(Args&&... args) mutable
            requires std::invocable<Callable&, Args...>
        {
            if (life.Target()) {
                callable(std::forward<Args>(args)...);
            }
        };
    }
}

template <class Owner, class Callable> auto Bind(Owner* owner, Callable callable) {
    return Bind(Ref<Owner>(owner), std::move(callable));
}

} // namespace Engine

template <class T> struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        // Blocks are aligned, so the low bits carry nothing.
        return reinterpret_cast<size_t>(ref.GetLife().Identity()) / alignof(std::max_align_t);
    }
};
