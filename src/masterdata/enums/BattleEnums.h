#pragma once

// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "util/extensions/EnumFlags.h"
#include "util/extensions/EnumValueAttribute.h"

namespace Tamsel {

/// What set off an attack from the board.
ENUM(AtkType, int32_t, Normal, Bom, Skill);

/// The phases of a touch on the board.
ENUM(TapInfoType, int32_t, Down, Pressing, Up, Leave);

ENUM(FerverState, int32_t, TIMEOUT, OK, NG);

/// The steps by which a room agrees on a fever.
ENUM(FerverType, int32_t, Request, Accept, Reject, Active, Negative);

/// Every lasting effect, followed by the actions that remove them.
ENUM(BuffKind, int32_t, None = -1, AtkUp, AtkDown, DefUp, DefDown, HealUp, HealDown, TurnCountUp, TurnCountDown, Poison,
     Regenerate, Zombie, Paralysis, Stone, Breaker, DamageCut, DamageUp, ResistElement, AbsorptElement, Invalid,
     InvalidBuffKind, CriticalRatioUp, CriticalRatioDown, CriticalScaleUp, CriticalScaleDown, BonusBooster, Bonusjammer,
     AbilityBooster, Abilityjammer, SkillBooster, Skilljammer, SkillLock, FeverBooster, Feverjammer, FeverLock, HateUP,
     HateDown, ElementLotUp, ElementLotDown, IgnorDamagePanel, IgnorBubble, IgnorChain, Max, RemovalBuff = Max,
     RemovalDeBuff, RemovalBuffKind, IgnorIce, ALL);

ENUM(BuffCategory, int32_t, None = -1, Buff, Debuff, Board);

/// The quantities that a buff changes.
ENUM(BuffAffect, int32_t, None = 0, Atk = 1 << 0, Def = 1 << 1, Heal = 1 << 2, TurnCount = 1 << 3, DamagedRate = 1 << 4,
     Hate = 1 << 5, Resist = 1 << 6, Absorpt = 1 << 7, LinkBonus = 1 << 8, Ability = 1 << 9, Invalid = 1 << 10,
     CriticalRatio = 1 << 11, CriticalScale = 1 << 12, IgnorPanelAdditional = 1 << 13, ElementLot = 1 << 14,
     SkillCT = 1 << 15, BuffInvalid = 1 << 16, Inability = 1 << 17, Meager = 1 << 18);
BIT_SET(BuffAffect);

ENUM(BuffTiming, int32_t, Always, TurnStart, TurnEnd, DamageReaction, RotationStart);

/// Whether a buff's value is added or subtracted.
ENUM(BuffValueKind, int32_t, Auto, Plus, Minus);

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

ENUM(PanelPickUpKind, int32_t, Figure, Panel, ALL);

ENUM(PanelActionKind, int32_t, Delete, Link, Change);

/// The panels of the board. From Unique on, the tables describe them.
ENUM(PanelType, int32_t, None = -1, Panel, Bom, Damage, ColorBom, BigBom, ErasureBom, Unique = 10, TimeBom, Obstacle,
     EvilBuff, HolyBuff, Max);

/// The parts that a unique panel is put together from.
ENUM(PanelAttachment, int32_t, Durability, ColorSwitch, Buff, Heal, Damage);

/// A panel hurts or heals by a fixed amount, or by a share of current or maximum hit points.
ENUM(PanelAttEfficacyBase, int32_t, Fix, HPRatio, MHPRatio);

/// What may ride on a panel.
ENUM(PanelAdditionalKind, int32_t, None = 0, Damage = 1 << 0, Bubble = 1 << 1, Chain = 1 << 2, Ice = 1 << 3);
BIT_SET(PanelAdditionalKind);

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
