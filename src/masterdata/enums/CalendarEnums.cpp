/*
 * The full enumerations are included because descriptions need the members, not just forward
 * declarations.
 */
#include "masterdata/enums/CalendarEnums.h"

#include "engine/reflect/Describe.h"

DESCRIBE_ENUM_APART(Tamsel::TamselSeason);
DESCRIBE_ENUM_APART(Tamsel::TamselTimeZone);
DESCRIBE_ENUM_APART(Tamsel::WeekType);
DESCRIBE_ENUM_APART(Tamsel::QuestConditionType);
