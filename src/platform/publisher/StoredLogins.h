#pragma once

#include "engine/reflect/Record.h"
#include "platform/publisher/VHTypes.h"

namespace VHA {

/// One player of the publisher's service.
struct StoredLogin {
    VHLoginType Type() const { return static_cast<VHLoginType>(type); }

    int type = 0;
    std::string serial;
    std::string code;

    RECORD(StoredLogin, type, serial, code);
};

/// The logins that this device knows, at most one of each type, kept in two files that are each replaced whole. The
/// game's cache reset spares them. A copy that is damaged or missing is written again from the other.
namespace StoredLogins {

std::optional<StoredLogin> Current();

/// A login was kept but none of its copies can be read. There is then no current login, and the files stay as they
/// are until the next sign-in, which sets them aside as FILE.damaged.
bool IsUnreadable();

/// Makes the login of that type the current one. Without one, a current guest becomes it, or else a new player.
void SignIn(VHLoginType type);

} // namespace StoredLogins
} // namespace VHA
