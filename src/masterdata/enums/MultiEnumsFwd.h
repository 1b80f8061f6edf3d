#pragma once

// The enumerations of MultiEnums.h without their members, for a header that only holds or passes their values. Their
// descriptions are built once, in the family's source, so that a record that holds one is read and written with these
// declarations alone. Code that names a member, or shows or parses one by name, includes MultiEnums.h.

#include "engine/reflect/EnumApart.h"

#include <cstdint>

namespace Tamsel {

enum class NetWorkCommandId : uint16_t;
enum class UserType : int32_t;
enum class ResultType : int32_t;
enum class SyncType : int32_t;
enum class RoomInfoType : int32_t;
enum class RoomStatus : int32_t;
enum class MultiBattleMode : int32_t;
enum class MultiDifficulty : int32_t;
enum class MultiResultType : int32_t;
enum class MultiContinueType : int32_t;
enum class MultiBattleStatus : int32_t;
enum class MultiItemBoxType : int32_t;
enum class MultiRewardGroupType : int32_t;
enum class MultiBattleNoticeKind : int32_t;
enum class WantedMessageType : int32_t;

} // namespace Tamsel

ENUM_DESCRIBED_APART(Tamsel::NetWorkCommandId);
ENUM_DESCRIBED_APART(Tamsel::UserType);
ENUM_DESCRIBED_APART(Tamsel::ResultType);
ENUM_DESCRIBED_APART(Tamsel::SyncType);
ENUM_DESCRIBED_APART(Tamsel::RoomInfoType);
ENUM_DESCRIBED_APART(Tamsel::RoomStatus);
ENUM_DESCRIBED_APART(Tamsel::MultiBattleMode);
ENUM_DESCRIBED_APART(Tamsel::MultiDifficulty);
ENUM_DESCRIBED_APART(Tamsel::MultiResultType);
ENUM_DESCRIBED_APART(Tamsel::MultiContinueType);
ENUM_DESCRIBED_APART(Tamsel::MultiBattleStatus);
ENUM_DESCRIBED_APART(Tamsel::MultiItemBoxType);
ENUM_DESCRIBED_APART(Tamsel::MultiRewardGroupType);
ENUM_DESCRIBED_APART(Tamsel::MultiBattleNoticeKind);
ENUM_DESCRIBED_APART(Tamsel::WantedMessageType);
