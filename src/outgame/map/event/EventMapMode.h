#pragma once

#include "Prelude.h"

namespace Tamsel::Map {

/// The kinds of map that the event map shows with a set of lists of their own.
ENUM(EventMapMode, int32_t, None = -1, Normal = 0, Multi = 1, Raid = 2);

} // namespace Tamsel::Map
