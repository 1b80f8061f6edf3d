#pragma once

// The enumerations of CharacterLocks.h without their members, for a header that only holds or passes their values. Code
// that names a member, or reads and writes the values by name, includes CharacterLocks.h.

#include <cstdint>

namespace Tamsel {

enum class LockType : int32_t;

} // namespace Tamsel
