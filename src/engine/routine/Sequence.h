#pragma once

#include <coroutine>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

/// A lazy sequence, written with `co_yield` and walked once. Each item is worked out only when the walk reaches it,
/// so it sees what the loop's body has changed. Whatever the function refers to must outlive the walk.
template <class T> class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const { throw; }
        void await_transform() = delete;

        std::suspend_always yield_value(T item) {
            current.emplace(std::move(item));
            return {};
        }

        std::optional<T> current;
    };

    using Frame = std::coroutine_handle<promise_type>;

    struct Iterator {
        T& operator*() const { return *frame.promise().current; }
        void operator++() const { frame.resume(); }
        bool operator==(std::default_sentinel_t) const { return !frame || frame.done(); }

        Frame frame;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}

    Sequence& operator=(Sequence other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }

    ~Sequence() {
        if (_frame) {
            _frame.destroy();
        }
    }

    Iterator begin() const {
        if (_frame && !_frame.done()) {
            _frame.resume();
        }
        return {_frame};
    }

    std::default_sentinel_t end() const { return {}; }

    std::vector<T> ToVector() const {
        std::vector<T> items;
        for (T& item : *this) {
            items.push_back(std::move(item));
        }
        return items;
    }

private:
    explicit Sequence(Frame frame) : _frame(frame) {}

    Frame _frame;
};

} // namespace Engine
