#pragma once

// The enumerations of QuestEnums.h without their members, for a header that only holds or passes their values, as
// the quests' rows and records do. Their descriptions are built once, in the family's source, so that such a record
// is read and written with these declarations alone. Code that names a member, or its name, includes QuestEnums.h.

#include "engine/reflect/EnumApart.h"

#include <cstdint>

namespace Tamsel {

enum class MapType : int32_t;
enum class QuestType : int32_t;
enum class Difficulty : int32_t;
enum class AppearType : int32_t;
enum class ProgressStatus : int32_t;
enum class DispQuestDetail : int32_t;
enum class QuestDropType : int32_t;
enum class QuestRewardType : int32_t;
enum class MapBGConditionType : int32_t;
enum class QuestMissionType : int32_t;
enum class IncreaseGroupType : int32_t;

} // namespace Tamsel

ENUM_DESCRIBED_APART(Tamsel::MapType);
ENUM_DESCRIBED_APART(Tamsel::QuestType);
ENUM_DESCRIBED_APART(Tamsel::Difficulty);
ENUM_DESCRIBED_APART(Tamsel::AppearType);
ENUM_DESCRIBED_APART(Tamsel::ProgressStatus);
ENUM_DESCRIBED_APART(Tamsel::DispQuestDetail);
ENUM_DESCRIBED_APART(Tamsel::QuestDropType);
ENUM_DESCRIBED_APART(Tamsel::QuestRewardType);
ENUM_DESCRIBED_APART(Tamsel::MapBGConditionType);
ENUM_DESCRIBED_APART(Tamsel::QuestMissionType);
ENUM_DESCRIBED_APART(Tamsel::IncreaseGroupType);
