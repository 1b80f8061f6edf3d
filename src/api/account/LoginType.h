#pragma once

#include "engine/reflect/Enum.h"

namespace Tamsel {

/// The kind of account that a player is logged in with.
ENUM(LoginType, int32_t, Guest, Google, Twitter, Unknown);

} // namespace Tamsel
