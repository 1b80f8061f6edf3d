#pragma once

// Abilities and skills: how they behave, when they apply, whom they target and how their effects count.
// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"

namespace Tamsel {

/// What one action of an ability does.
ENUM(AbilityBehavior, int32_t, Attack, Heal, Buff, Panel, Max);

/// How the equipment filters sort abilities.
ENUM(AbilityCategory, int32_t, Attack, Buff, Debuff, Support, Heal);

/// An ability is always active, or once enough panels of one colour have been linked.
ENUM(AbbilityCondKind, int32_t, Passive, ElementTotal);

ENUM(AbbilityBindKind, int32_t, And, Or);

/// Whom an action aims at.
ENUM(TargetKind, int32_t, Self, SingleMember, RandomMember, AllMember, MultiMember, SingleEnemy, RandomEnemy, AllEnemy,
     MultiEnemy);

/// The quantity that a damage or healing term starts from. The anchors open the actor's and the target's stats.
ENUM(EfficacyBase, int32_t, Fixed, SelfParamsAnchor, Attack = SelfParamsAnchor, Heal, Defance, MaxHP, HP, DecreaseHP,
     TargetParamsAnchor, TargetAttack = TargetParamsAnchor, TargetHeal, TargetDefance, TargetMaxHP, TargetHP,
     TargetDecreaseHP, SkillTotalDamaged = 100, SkillTotalHealed);

/// What a damage or healing term is multiplied by.
ENUM(EfficacyCombine, int32_t, None, PanelCount, HPRatio, DecreaseHPRatio, TargetHPRatio, TargetDecreaseHPRatio);

ENUM(UnionKind, int32_t, Simple, Union);

ENUM(SkillImpactTargetKind, int32_t, Character, Board);

/// What one work of a skill's shot does.
ENUM(BehaviorKind, int32_t, Attack, Heal, Buff);

} // namespace Tamsel
