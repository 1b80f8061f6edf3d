#pragma once

// How a battle is won and recorded, and the bonuses of a team.
// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "masterdata/enums/BattleOutcomeEnumsFwd.h"
#include "util/extensions/EnumAnnotations.h"

namespace Tamsel {

/// Ways to win other than beating every enemy.
ENUM(VictoryKind, int32_t, PanelDelete, EndureTurn, AbilityTotalCount, MachinaCount, FeverCount);

/// The server's keys for the members of BattleRecordDto.
ENUM(BattleRecordType, int32_t, ContinueCount, FeverCount, AbilityCount, MaxLink, TotalRound, SkillCount, IsMulti,
     MaximumDamage, LastHPRatio, ColorBonusCount, PanelTypeNone = 100, PanelTypePanel, PanelTypeBom, PanelTypeDamage,
     PanelTypeColorBom, PanelTypeBigBom, PanelTypeErasureBom, PanelTypeUnique, PanelTypeTimeBom, PanelTypeObstacle,
     PanelTypeEvilBuff, PanelTypeHolyBuff, PanelTypeMax = 199);

/// What a machina grants. The annotation "Status" marks the bonuses to a single stat.
ENUM(GroupMachinaBonusType, int32_t, AllStatus, Atk, Def, Heal, Hp, CriticalRatio, CriticalScale, ExpBoost,
     ProficiencyBoost, CoineBoost, SoulBoost, Skill, SkillBoost);
EnumAnnotations AnnotationsOf(GroupMachinaBonusType);

} // namespace Tamsel
