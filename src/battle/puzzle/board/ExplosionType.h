#pragma once

#include "engine/reflect/Enum.h"

namespace Tamsel::Battle::Puzzle {

/// The shape of an explosion. The four slanted and straight shapes catch nothing.
ENUM(ExplosionType, int32_t, Normal, Color, AslantUP, AslantDown, Closs, Vertical, Burst, Erasure);

} // namespace Tamsel::Battle::Puzzle
