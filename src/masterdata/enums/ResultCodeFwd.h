#pragma once

// The enumerations of ResultCode.h without their members, for a header that only holds or passes their values. Code
// that names a member, or reads and writes the values by name, includes ResultCode.h.

#include <cstdint>

namespace Tamsel {

enum class ResultCode : int32_t;

} // namespace Tamsel
