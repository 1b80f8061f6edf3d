#pragma once

// The enumerations of CalendarEnums.h without their members, for a header that only holds or passes their values.
// Their descriptions are built once, in the family's source, so that a record that holds one is read and written with
// these declarations alone. Code that names a member, or shows or parses one by name, includes CalendarEnums.h.

#include "engine/reflect/EnumApart.h"

#include <cstdint>

namespace Tamsel {

enum class TamselSeason : int32_t;
enum class TamselTimeZone : int32_t;
enum class WeekType : int32_t;
enum class QuestConditionType : int32_t;

} // namespace Tamsel

ENUM_DESCRIBED_APART(Tamsel::TamselSeason);
ENUM_DESCRIBED_APART(Tamsel::TamselTimeZone);
ENUM_DESCRIBED_APART(Tamsel::WeekType);
ENUM_DESCRIBED_APART(Tamsel::QuestConditionType);
