/*
 * Holds the one expansion of the descriptions of the mission and banner enumerations, with their
 * members visible through MissionEnums.h.
 */
#include "masterdata/enums/MissionEnums.h"

#include "engine/reflect/Describe.h"

// Each line answers an ENUM_DESCRIBED_APART in MissionEnumsFwd.h; a new enumeration needs both.
DESCRIBE_ENUM_APART(Tamsel::MissionType);
DESCRIBE_ENUM_APART(Tamsel::LoginMissionParam);
DESCRIBE_ENUM_APART(Tamsel::RegularMissionType);
DESCRIBE_ENUM_APART(Tamsel::MissionCycle);
DESCRIBE_ENUM_APART(Tamsel::MissionStatus);
DESCRIBE_ENUM_APART(Tamsel::MissionConditionType);
DESCRIBE_ENUM_APART(Tamsel::MissionJumpType);
DESCRIBE_ENUM_APART(Tamsel::MissionUpdate);
DESCRIBE_ENUM_APART(Tamsel::BannerGroupType);
DESCRIBE_ENUM_APART(Tamsel::BannerConditionType);
DESCRIBE_ENUM_APART(Tamsel::BannerDestinationType);
