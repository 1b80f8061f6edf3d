/*
 * Derives the server handler of a realtime command from the command's name, and builds the
 * descriptions of the multiplayer enumerations.
 */
#include "masterdata/enums/MultiEnums.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

std::optional<EndPointAttribute> EndPointOf(NetWorkCommandId command) {
    using enum NetWorkCommandId;
    const std::string_view name = Engine::EnumName(command);
    // Attack (6) yields "Attack" and "ExecuteAsync", Start (15) yields nothing; a value whose name
    // comes back empty is refused too.
    if (name.empty() || command == Start || command == Error || command == Contribution || command == Connect) {
        return std::nullopt;
    }
    // The member's name is the route, so renaming a member changes the handler asked for.
    return EndPointAttribute{name, "ExecuteAsync"};
}

} // namespace Tamsel

// Keep this list in step with MultiEnumsFwd.h.
DESCRIBE_ENUM_APART(Tamsel::NetWorkCommandId);
DESCRIBE_ENUM_APART(Tamsel::UserType);
DESCRIBE_ENUM_APART(Tamsel::ResultType);
DESCRIBE_ENUM_APART(Tamsel::SyncType);
DESCRIBE_ENUM_APART(Tamsel::RoomInfoType);
DESCRIBE_ENUM_APART(Tamsel::RoomStatus);
DESCRIBE_ENUM_APART(Tamsel::MultiBattleMode);
DESCRIBE_ENUM_APART(Tamsel::MultiDifficulty);
DESCRIBE_ENUM_APART(Tamsel::MultiResultType);
DESCRIBE_ENUM_APART(Tamsel::MultiContinueType);
DESCRIBE_ENUM_APART(Tamsel::MultiBattleStatus);
DESCRIBE_ENUM_APART(Tamsel::MultiItemBoxType);
DESCRIBE_ENUM_APART(Tamsel::MultiRewardGroupType);
DESCRIBE_ENUM_APART(Tamsel::MultiBattleNoticeKind);
DESCRIBE_ENUM_APART(Tamsel::WantedMessageType);
