#pragma once

#include "engine/reflect/Enum.h"
#include "framework/NetWorkErrorTypeFwd.h"

namespace Tamsel {

/// What the network layer reports to the current screen.
ENUM(NetWorkErrorType, int32_t, None, NetWorkError, TimeOut, Maintenance, AuthFailed, BadRequest, UpdateResource,
     UpdateApp, Other, UpdateUser);

} // namespace Tamsel
