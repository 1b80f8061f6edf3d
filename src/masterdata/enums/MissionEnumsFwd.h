#pragma once

// The enumerations of MissionEnums.h without their members, for a header that only holds or passes their values.
// Their descriptions are built once, in the family's source, so that a record that holds one is read and written with
// these declarations alone. Code that names a member, or shows or parses one by name, includes MissionEnums.h.

#include "engine/reflect/EnumApart.h"

#include <cstdint>

namespace Tamsel {

enum class MissionType : int32_t;
enum class LoginMissionParam : int32_t;
enum class RegularMissionType : int32_t;
enum class MissionCycle : int32_t;
enum class MissionStatus : int32_t;
enum class MissionConditionType : int32_t;
enum class MissionJumpType : int32_t;
enum class MissionUpdate : int32_t;
enum class BannerGroupType : int32_t;
enum class BannerConditionType : int32_t;
enum class BannerDestinationType : int32_t;

} // namespace Tamsel

ENUM_DESCRIBED_APART(Tamsel::MissionType);
ENUM_DESCRIBED_APART(Tamsel::LoginMissionParam);
ENUM_DESCRIBED_APART(Tamsel::RegularMissionType);
ENUM_DESCRIBED_APART(Tamsel::MissionCycle);
ENUM_DESCRIBED_APART(Tamsel::MissionStatus);
ENUM_DESCRIBED_APART(Tamsel::MissionConditionType);
ENUM_DESCRIBED_APART(Tamsel::MissionJumpType);
ENUM_DESCRIBED_APART(Tamsel::MissionUpdate);
ENUM_DESCRIBED_APART(Tamsel::BannerGroupType);
ENUM_DESCRIBED_APART(Tamsel::BannerConditionType);
ENUM_DESCRIBED_APART(Tamsel::BannerDestinationType);
