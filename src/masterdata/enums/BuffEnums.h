#pragma once

// Buffs: their kinds, categories, what they affect, when they act and how their values count.
// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "masterdata/enums/BuffEnumsFwd.h"
#include "util/extensions/EnumFlags.h"

namespace Tamsel {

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

} // namespace Tamsel
