#pragma once

// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "masterdata/enums/CalendarEnumsFwd.h"

namespace Tamsel {

ENUM(TamselSeason, int32_t, None, Spring, Summer, Fall, Winter);

/// A part of the day, not a zone of the world.
ENUM(TamselTimeZone, int32_t, None, Morning, Daytime, Night);

ENUM(WeekType, int32_t, None, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday);

/// What limits the hours in which a quest is open.
ENUM(QuestConditionType, int32_t, None, Week, Time, WeekAndTime);

} // namespace Tamsel
