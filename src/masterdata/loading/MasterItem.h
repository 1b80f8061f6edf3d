#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Record.h"

#include <memory>
#include <string>

namespace Tamsel {

/// All tables as the server publishes them: one revision, and each table's rows as JSON text under its record key.
struct MasterItem {
    int64_t Revision = 0;
    Engine::OrderedMap<std::string, std::string> MasterByType;

    /// From MessagePack, compressed or not. Null, with a warning, for bytes that hold no record, and for a compressed
    /// record that would expand beyond `largest` bytes.
    static std::shared_ptr<const MasterItem> Decode(std::string_view bytes, size_t largest = SIZE_MAX);
    std::string Encode() const;

    RECORD(MasterItem, Revision, MasterByType);
};

} // namespace Tamsel
