#pragma once

#include <concepts>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace Engine {

/// A text or a list that may also hold nothing at all, which the codecs write as null (JSON) or nil (MessagePack) and
/// read back from it, apart from an empty one. In every other way it is the text or list itself.
///
/// It holds nothing while it is empty and has not been given a value: when it is made, after SetNull, or once a null
/// is read into it. A value given to it, an empty one too, and an empty text or list read into it, make it hold that
/// value; so does anything that it comes to contain.
template <class T> class Nullable : public T {
public:
    Nullable() = default;
    Nullable(const Nullable&) = default;
    Nullable(Nullable&&) noexcept = default;
    Nullable& operator=(const Nullable&) = default;
    Nullable& operator=(Nullable&&) noexcept = default;
    ~Nullable() = default;

    /// As implicit as the value's own conversions, so that a record is filled as it would be with a bare text or list.
    /// A conditional expression that mixes the two needs one of them spelt out: `std::string(record.Name)`.
    template <class From>
        requires(!std::same_as<std::remove_cvref_t<From>, Nullable> && std::convertible_to<From, T>)
    Nullable(From&& value) : T(std::forward<From>(value)), _isGiven(true) {}

    Nullable(std::initializer_list<typename T::value_type> values) : T(values), _isGiven(true) {}

    template <class From>
        requires(!std::same_as<std::remove_cvref_t<From>, Nullable> && std::convertible_to<From, T>)
    Nullable& operator=(From&& value) {
        T::operator=(std::forward<From>(value));
        _isGiven = true;
        return *this;
    }

    Nullable& operator=(std::initializer_list<typename T::value_type> values) {
        T::operator=(values);
        _isGiven = true;
        return *this;
    }

    bool IsNull() const { return !_isGiven && this->empty(); }

    void SetNull() {
        this->clear();
        _isGiven = false;
    }

    /// Holds what it holds, even when that is empty.
    T& Give() {
        _isGiven = true;
        return *this;
    }

private:
    bool _isGiven = false;
};

} // namespace Engine
