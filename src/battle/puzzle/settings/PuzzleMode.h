#pragma once

#include "engine/reflect/Enum.h"

namespace Tamsel::Battle {

/// Which settings, touch handler and source of new panels the board uses. Begin is the first settle of a wave.
ENUM(PuzzleMode, int32_t, Normal, Fever, Begin);

} // namespace Tamsel::Battle
