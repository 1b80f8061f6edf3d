#pragma once

#include "util/serialization/ISerializer.h"

namespace Tamsel {

/// The serializer of the realtime battle channel: MessagePack, uncompressed.
class MsgPackSerializer : public ISerializer {
protected:
    std::string Write(const TypeInfo& type, const void* value) const override;
    void Read(std::string_view bytes, const TypeInfo& type, void* value) const override;
};

} // namespace Tamsel
