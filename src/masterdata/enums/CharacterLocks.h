#pragma once

// What keeps an owned character from being given up. Every owned character's record holds it.
// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "masterdata/enums/CharacterLocksFwd.h"
#include "util/extensions/EnumFlags.h"

namespace Tamsel {

/// Why an owned character may not be given up.
ENUM(LockType, int32_t, None = 0, Party = 1 << 0, Support = 1 << 1, Favorite = 1 << 2, Sale = 1 << 3);
BIT_SET(LockType);

} // namespace Tamsel
