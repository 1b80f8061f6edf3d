#pragma once

#include <memory>
#include <utility>

namespace Engine {

/// A value shared by all copies of the cell. It is how a callback hands a result to a routine: the callback captures
/// the cell by value and may safely run after the routine is gone.
template <class T> class Cell {
public:
    Cell() : _value(std::make_shared<T>()) {}
    explicit Cell(T value) : _value(std::make_shared<T>(std::move(value))) {}

    void Set(T value) const { *_value = std::move(value); }
    T& operator*() const { return *_value; }
    T* operator->() const { return _value.get(); }

private:
    std::shared_ptr<T> _value;
};

/// A shared bool that starts false.
class Flag {
public:
    void Set(bool value = true) const { _cell.Set(value); }
    explicit operator bool() const { return *_cell; }

    /// A callback of any arguments that sets the flag.
    auto Setter() const {
        return [cell = _cell](auto&&...) { cell.Set(true); };
    }

private:
    Cell<bool> _cell;
};

} // namespace Engine
