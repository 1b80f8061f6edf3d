/*
 * Expands the descriptions of the quest enumerations, which needs the full member lists from
 * QuestEnums.h.
 */
#include "masterdata/enums/QuestEnums.h"
#include "engine/reflect/Describe.h"

// The names are qualified because these lines stand outside the namespace.
DESCRIBE_ENUM_APART(Tamsel::MapType);
DESCRIBE_ENUM_APART(Tamsel::QuestType);
DESCRIBE_ENUM_APART(Tamsel::Difficulty);
DESCRIBE_ENUM_APART(Tamsel::AppearType);
DESCRIBE_ENUM_APART(Tamsel::ProgressStatus);
DESCRIBE_ENUM_APART(Tamsel::DispQuestDetail);
DESCRIBE_ENUM_APART(Tamsel::QuestDropType);
DESCRIBE_ENUM_APART(Tamsel::QuestRewardType);
DESCRIBE_ENUM_APART(Tamsel::MapBGConditionType);
DESCRIBE_ENUM_APART(Tamsel::QuestMissionType);
DESCRIBE_ENUM_APART(Tamsel::IncreaseGroupType);
