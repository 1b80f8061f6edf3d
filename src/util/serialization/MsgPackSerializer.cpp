/*
 * Passes values straight to the MessagePack codec; the untyped pointer must refer to an object of
 * the type that goes with it.
 */
#include "util/serialization/MsgPackSerializer.h"

#include "engine/codec/MessagePack.h"

namespace Tamsel {

std::string MsgPackSerializer::Write(const TypeInfo& type, const void* value) const {
    return MessagePack::Write(type, value);
}

void MsgPackSerializer::Read(std::string_view bytes, const TypeInfo& type, void* value) const {
    MessagePack::ReadInto(bytes, type, value);
}

} // namespace Tamsel
