#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Tamsel {

/// One value of a ParamArguments bag: null, a copied value, or a shared object. An object can be read back as its
/// own class, or as any base or interface of the class it was stored as.
class UIParamArgument {
    template <class T> static constexpr bool IsShared = false;
    template <class T> static constexpr bool IsShared<std::shared_ptr<T>> = true;

public:
    UIParamArgument() = default;
    UIParamArgument(std::nullptr_t) {}
    UIParamArgument(const char* text) : UIParamArgument(std::string(text)) {}

    template <class T>
        requires(!IsShared<T> && !std::is_same_v<T, UIParamArgument> && !std::is_pointer_v<T>)
    UIParamArgument(T value) : UIParamArgument(std::make_shared<T>(std::move(value))) {}

    template <class T>
    UIParamArgument(const std::shared_ptr<T>& object)
        : _value(std::const_pointer_cast<std::remove_const_t<T>>(object)), _type(&typeid(T)),
          _throwPointer([](void* value) { throw static_cast<T*>(value); }), _isConst(std::is_const_v<T>) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (T* polymorphic = object.get()) {
                _whole = const_cast<void*>(dynamic_cast<const void*>(polymorphic));
                _type = &typeid(*polymorphic);
            }
        }
    }

    explicit operator bool() const { return _value != nullptr; }

    /// The value as an object of class T; null when it is null or none. What was stored const is read const.
    template <class T> std::shared_ptr<T> As() const {
        if (!_value || (_isConst && !std::is_const_v<T>)) {
            return nullptr;
        }
        if (*_type == typeid(T)) {
            return {_value, static_cast<T*>(_whole)};
        }
        // Only a catch clause can convert to a base of a class that is no longer known here.
        try {
            _throwPointer(_value.get());
        } catch (T* base) {
            return {_value, base};
        } catch (...) {
        }
        return nullptr;
    }

    /// The value as T, which may be a std::shared_ptr. Throws for another type, and for null read as a plain value.
    template <class T> T getValue() const {
        if constexpr (IsShared<T>) {
            T object = As<typename T::element_type>();
            if (!object && _value) {
                ThrowWrongType(typeid(T));
            }
            return object;
        } else {
            const auto value = As<const T>();
            if (!value) {
                ThrowWrongType(typeid(T));
            }
            return *value;
        }
    }

private:
    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

    std::shared_ptr<void> _value;

    /// The complete object and its class.
    void* _whole = _value.get();
    const std::type_info* _type = nullptr;
    void (*_throwPointer)(void*) = nullptr;
    bool _isConst = false;
};

} // namespace Tamsel
