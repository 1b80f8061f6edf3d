#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Wait.h"

#include <coroutine>
#include <memory>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class RoutinePromise;
class RoutineState;

/// Work that spreads over frames: a lazy coroutine that does nothing until it is started, awaited or stepped, and
/// runs once. Copies share the one run. An empty routine counts as finished.
///
/// A member routine needs a Trackable class and ends silently once its object is gone. An exception leaves a child
/// through its parent's `co_await`; one that nobody catches is logged and ends the routine.
class [[nodiscard("a routine does nothing until it is started, awaited or stepped")]] Routine {
public:
    Routine() = default;
    Routine(std::nullptr_t) {}

    /// Runs on to the next wait, through awaited children at no cost. False once it has ended.
    bool Step() const;

    /// Like Step, but also halts where the routine awaits a child, which Current() then names. The caller runs that
    /// child as it sees fit; the next MoveNext goes on behind the `co_await`.
    bool MoveNext() const;
    Routine Current() const;

    /// Ends it and the children it awaits, running the destructors of their locals. A routine that is executing just
    /// now runs on to its next `co_await`.
    void Stop() const;

    bool IsDone() const;
    bool WaitsForEndOfFrame() const;

    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const Routine&) const = default;

private:
    friend class RoutinePromise;
    friend class RoutineState;

    std::shared_ptr<RoutineState> _state;
};

/// Names a started routine. It is empty when the routine ended inside the call that started it, and otherwise stays
/// set until it is assigned or stopped, so it can serve as a "busy" mark that the routine clears itself.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(Routine routine) : _routine(std::move(routine)) {}

    /// Stops the routine, if any, and empties this handle.
    void Stop() { std::exchange(_routine, {}).Stop(); }

    bool IsRunning() const { return !_routine.IsDone(); }
    explicit operator bool() const { return static_cast<bool>(_routine); }
    bool operator==(const RoutineHandle&) const = default;

private:
    Routine _routine;
};

/// Runs `routine` at once to its first wait and then every frame, with no component to stop it.
RoutineHandle StartDetached(Routine routine);

/// Runs `routine` while keeping `object` alive: for a member routine of an object that nobody else holds.
Routine Holding(std::shared_ptr<const void> object, Routine routine);

/// One line for every suspended routine: where it waits and for how long.
std::vector<std::string> DescribeWaitingRoutines();

/// The compiler's side of Routine.
class RoutinePromise {
public:
    struct Awaiter {
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;

        RoutineState* state;
        bool ready;
    };

    RoutinePromise() = default;

    template <std::derived_from<Trackable> Owner, class... Rest>
    explicit RoutinePromise(const Owner& owner, const Rest&...) : _owner(owner.GetLife()) {}

    Routine get_return_object(std::source_location place = std::source_location::current());
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept;

    Awaiter await_transform(Wait wait, std::source_location place = std::source_location::current());
    Awaiter await_transform(Routine child, std::source_location place = std::source_location::current());
    Awaiter await_transform(RoutineHandle other, std::source_location place = std::source_location::current());

private:
    Life _owner;
    RoutineState* _state = nullptr;
};

namespace Detail {

template <class T> inline constexpr bool OwnsItsValue = !std::is_reference_v<T> && !std::is_pointer_v<T>;
template <> inline constexpr bool OwnsItsValue<const char*> = true;
template <> inline constexpr bool OwnsItsValue<std::string_view> = false;
template <class T, size_t Extent> inline constexpr bool OwnsItsValue<std::span<T, Extent>> = false;

template <class... Parameters> inline constexpr bool SafeInRoutine = true;

template <class First, class... Rest>
inline constexpr bool SafeInRoutine<First, Rest...> =
    (OwnsItsValue<First> || std::is_convertible_v<std::remove_reference_t<First>*, const Trackable*>) &&
    (OwnsItsValue<Rest> && ...);

} // namespace Detail
} // namespace Engine

template <class... Parameters> struct std::coroutine_traits<Engine::Routine, Parameters...> {
    static_assert(Engine::Detail::SafeInRoutine<Parameters...>,
                  "A routine outlives its call: it takes values (no references, pointers or views), is never a "
                  "lambda, and is a member only of a class derived from Trackable.");
    using promise_type = Engine::RoutinePromise;
};
