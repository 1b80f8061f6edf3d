#pragma once

#include "masterdata/enums/MultiEnumsFwd.h"

#include <string>

namespace Tamsel {

/// The words with which a co-operative room asks for players.
struct UIMultiWantedMessage {
    static std::string GetWantedMessage(WantedMessageType type);
};

} // namespace Tamsel
