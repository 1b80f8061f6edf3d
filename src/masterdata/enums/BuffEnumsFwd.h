#pragma once

// The enumerations of BuffEnums.h without their members, for a header that only holds or passes their values. Code that
// names a member, or reads and writes the values by name, includes BuffEnums.h.

#include <cstdint>

namespace Tamsel {

enum class BuffKind : int32_t;
enum class BuffCategory : int32_t;
enum class BuffAffect : int32_t;
enum class BuffTiming : int32_t;
enum class BuffValueKind : int32_t;

} // namespace Tamsel
