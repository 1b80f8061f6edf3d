/*
 * Converts the record between MessagePack bytes and a MasterItem, turning unreadable bytes into a
 * logged warning and null instead of an exception.
 */
#include "masterdata/loading/MasterItem.h"

#include "engine/codec/MessagePack.h"
#include "engine/core/Log.h"

namespace Tamsel {

std::shared_ptr<const MasterItem> MasterItem::Decode(std::string_view bytes, size_t largest) {
    try {
        // Read as a pointer, so that a nil record comes back as null and gets its own warning.
        if (auto record = Engine::MessagePack::ReadCompressed<std::shared_ptr<MasterItem>>(bytes, largest)) {
            return record;
        }
        Engine::Log::Warning("The master record is nil.");
    } catch (const Engine::CodecError& error) {
        Engine::Log::Warning("The master record is damaged: {}", error.what());
    }
    return nullptr;
}

std::string MasterItem::Encode() const {
    return Engine::MessagePack::WriteCompressed(*this);
}

} // namespace Tamsel
