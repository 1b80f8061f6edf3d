#pragma once

#include "engine/core/OutOfMemory.h"
#include "framework/Orvane.h"

namespace Tamsel {

/// The text of the dialog after a failed login: what kept the game from signing in, where it is known.
inline const char* SignInFailureKey() {
    if (KestroFW::Orvane::Auth_IsBootStoreFailed()) {
        return "ErrorStoreFailed";
    }
    if (KestroFW::Orvane::Http_IsServerBusy()) {
        return "ErrorServerBusy";
    }
    return Engine::OutOfMemory::Take() ? "ErrorOutOfMemory" : "ErrorAuthFailed";
}

} // namespace Tamsel
