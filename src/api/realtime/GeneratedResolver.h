#pragma once

#include "Prelude.h"
#include "engine/reflect/Describe.h"

#include <string>
#include <string_view>

namespace Tamsel {

/// Writes and reads the MessagePack form of one of the types that travel on the realtime channel or in the master
/// record, at a place in a buffer. One codec walks every type's description, so a formatter is only that codec bound
/// to a type.
class Formatter {
public:
    explicit Formatter(const TypeInfo& type) : _type(&type) {}

    const TypeInfo& Type() const { return *_type; }

    /// Writes `value` at `offset`, overwriting what lies there and growing the buffer as needed; returns the bytes
    /// written.
    size_t Serialize(std::string& buffer, size_t offset, const void* value) const;

    /// Reads the value at `offset` into `value`, and returns how many bytes it took. Throws CodecError.
    size_t Deserialize(std::string_view bytes, size_t offset, void* value) const;

private:
    const TypeInfo* _type;
};

/// The types of the wire: the realtime records with their entities, the enumerations and collections they carry, and
/// the master record. Others are refused here, so that a record that was never meant to travel is not sent by mistake.
namespace GeneratedResolver {

/// Null for a type that does not travel.
const Formatter* GetFormatter(const TypeInfo& type);

template <class T> const Formatter* GetFormatter() {
    return GetFormatter(TypeOf<T>());
}

/// How many types travel.
size_t Count();

} // namespace GeneratedResolver

} // namespace Tamsel
