#pragma once

// Attacks, taps and the fever.
// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"

namespace Tamsel {

/// What set off an attack from the board.
ENUM(AtkType, int32_t, Normal, Bom, Skill);

/// The phases of a touch on the board.
ENUM(TapInfoType, int32_t, Down, Pressing, Up, Leave);

ENUM(FerverState, int32_t, TIMEOUT, OK, NG);

/// The steps by which a room agrees on a fever.
ENUM(FerverType, int32_t, Request, Accept, Reject, Active, Negative);

} // namespace Tamsel
