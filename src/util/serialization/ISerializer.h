#pragma once

#include "Prelude.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

/// Turns described values into bytes and back. The declared type chooses the form, not the value's own.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    template <class T> std::string Serialize(const T& value) const { return Write(TypeOf<T>(), &value); }

    /// Throws for bytes that do not fit T.
    template <class T> T Deserialize(std::string_view bytes) const {
        T value{};
        Read(bytes, TypeOf<T>(), &value);
        return value;
    }

protected:
    virtual std::string Write(const TypeInfo& type, const void* value) const = 0;
    virtual void Read(std::string_view bytes, const TypeInfo& type, void* value) const = 0;
};

} // namespace Tamsel
