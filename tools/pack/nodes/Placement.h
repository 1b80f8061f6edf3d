#pragma once

#include "engine/assets/PackedFormat.h"
#include "pack/core/Doc.h"

namespace Pack {

/// Works out a node's placement from its keys `anchor`, `pos`, `size`, `inset` and the rest.
Engine::PackedFormat::Placement PlacementOf(const Doc& properties);

} // namespace Pack
