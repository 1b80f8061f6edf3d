#pragma once

#include "engine/reflect/Enum.h"
#include "util/extensions/EnumFlags.h"

namespace Tamsel {

/// What came of a hit, besides its damage.
ENUM(AttackAddition, uint16_t, None = 0, Penetrate = 1, Resisted = 2, Invalided = 4, Absorbed = 8, StrongElement = 16,
     WeakElement = 32, Critical = 64, Fever = 128, BrakeGain = 256, Death = 512, Inverted = 1024, Rebirth = 2048);
BIT_SET(AttackAddition);

} // namespace Tamsel
