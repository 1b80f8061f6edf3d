#pragma once

// The enumerations of BattleOutcomeEnums.h without their members, for a header that only holds or passes their values.
// Code that names a member, or reads and writes the values by name, includes BattleOutcomeEnums.h.

#include <cstdint>

namespace Tamsel {

enum class VictoryKind : int32_t;
enum class BattleRecordType : int32_t;
enum class GroupMachinaBonusType : int32_t;

} // namespace Tamsel
