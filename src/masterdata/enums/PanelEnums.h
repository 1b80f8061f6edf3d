#pragma once

// The board's panels: their kinds, what is attached to them, and how they are picked up and act.
// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "masterdata/enums/PanelEnumsFwd.h"
#include "util/extensions/EnumFlags.h"

namespace Tamsel {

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

} // namespace Tamsel
