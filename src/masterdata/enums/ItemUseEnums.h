#pragma once

// What items are used for: growth, illustrations, links, emblems and stamps.
// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "masterdata/enums/ItemUseEnumsFwd.h"
#include "util/extensions/EnumFlags.h"

namespace Tamsel {

/// Unlike Rarity, it counts from 1.
ENUM(GenericGrowthItemRarity, int32_t, N = 1, R, SR, SSR, UR);

ENUM(EmblemRarity, int32_t, Gold, Silver, Bronze, Event);

/// When one item is turned into another.
ENUM(UseCategory, int32_t, CharOverlapItem, CharOverlapStanceItem, CharStanceItem, CharStanceItemSaleRarity);

/// How a special illustration is earned.
ENUM(CharIllustCategory, int32_t, CharacterLevelMax);

ENUM(StrengthenType, int32_t, ItemLevelUp = 1, ItemLimitBreak, ItemAbilityLevelUp);

/// What the player can do with an item at the end of a link.
ENUM(ItemLinkType, int32_t, Use, Get, Buy);

ENUM(EmblemSettingType, int32_t, None, Read, Set);

/// The slots that a stamp is put in.
ENUM(StampSettingType, int32_t, None = 0, Set1 = 1 << 0, Set2 = 1 << 1, Set3 = 1 << 2, Set4 = 1 << 3, Set5 = 1 << 4,
     Set6 = 1 << 5, Set7 = 1 << 6, Set8 = 1 << 7);
BIT_SET(StampSettingType);

} // namespace Tamsel
