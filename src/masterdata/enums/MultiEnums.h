#pragma once

// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "masterdata/enums/MultiEnumsFwd.h"

namespace Tamsel {

/// The first two bytes of a realtime frame, little-endian.
ENUM(NetWorkCommandId, uint16_t, Ping = 1, Create, Join, Retire, Continue, Attack, Affect, Sync, Stamp, Ranking,
     Restore, Lose, Result, Interrupt, Start, Error, Contribution, Arise, Notice, Connect);

/// The handler that the server routes a command to.
struct EndPointAttribute {
    std::string_view TypeName;
    std::string_view MethodName;
};

/// None for a command that only the server sends.
std::optional<EndPointAttribute> EndPointOf(NetWorkCommandId command);

ENUM(UserType, int32_t, Host, Slave);

ENUM(ResultType, int32_t, Win, Lose);

ENUM(SyncType, int32_t, TurnStart, TurnEnd);

ENUM(RoomInfoType, int32_t, Create, Join, Leave, Ready, Update, Start);

ENUM(RoomStatus, int32_t, None, Ready, Waiting, Playing, End);

ENUM(MultiBattleMode, int32_t, None, MultiOnly, SoloOrMulti);

ENUM(MultiDifficulty, int32_t, EASY = 100, NORMAL = 200, HARD = 300, EXPERT = 400, ARCADIA = 500);

ENUM(MultiResultType, int32_t, None, Win, Lose);

ENUM(MultiContinueType, int32_t, None, Lack, Fill);

/// The mood of a shared boss.
ENUM(MultiBattleStatus, int32_t, None, Rage, Break);

ENUM(MultiItemBoxType, int32_t, None, Bronze, Silver, Gold);

ENUM(MultiRewardGroupType, int32_t, None, Clear, Host, Mvp, Contribution);

ENUM(MultiBattleNoticeKind, int32_t, Lose, InFever);

/// What a host says to recruit guests.
ENUM(WantedMessageType, int32_t, AnyOne = 1, ClearExperiencedRequired, Crisply, Trial);

} // namespace Tamsel
