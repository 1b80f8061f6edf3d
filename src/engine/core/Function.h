#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature> class Function;

/// A stored callback. Unlike std::function it stays alive while it runs, even if it is replaced or its holder is
/// destroyed meanwhile; copies share one callable and compare equal; calling an empty Action does nothing.
template <class Result, class... Args> class Function<Result(Args...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    template <class Callable>
        requires(!std::is_same_v<Callable, Function> && std::is_invocable_r_v<Result, Callable&, Args...>)
    Function(Callable callable)
        : _callable(new Callable(std::move(callable)), &Delete<Callable>), _call(&Call<Callable>) {}

    Result operator()(Args... args) const {
        const std::shared_ptr<void> running = _callable;
        if (running) {
            return _call(running.get(), std::forward<Args>(args)...);
        }
        if constexpr (!std::is_void_v<Result>) {
            throw std::bad_function_call();
        }
    }

    explicit operator bool() const { return _callable != nullptr; }
    bool operator==(const Function& other) const { return _callable == other._callable; }

private:
    template <class Callable> static Result Call(void* callable, Args&&... args) {
        return static_cast<Result>((*static_cast<Callable*>(callable))(std::forward<Args>(args)...));
    }

    template <class Callable> static void Delete(void* callable) { delete static_cast<Callable*>(callable); }

    // Erased to void with a plain deleter, so that a new lambda instantiates two small functions and no class.
    struct Erased : std::shared_ptr<void> {
        Erased() = default;
        Erased(void* callable, void (*destroy)(void*)) : std::shared_ptr<void>(callable, destroy) {}
    };

    Erased _callable;
    Result (*_call)(void*, Args&&...) = nullptr;
};

template <class... Args> using Action = Function<void(Args...)>;

} // namespace Engine
