#pragma once

// What the network layer reports, without its members, for a header that only holds or passes one. Its description is
// built once, in NetWorkErrorType.cpp. Code that names a member includes NetWorkErrorType.h.

#include "engine/reflect/EnumApart.h"

#include <cstdint>

namespace Tamsel {

enum class NetWorkErrorType : int32_t;

} // namespace Tamsel

ENUM_DESCRIBED_APART(Tamsel::NetWorkErrorType);
