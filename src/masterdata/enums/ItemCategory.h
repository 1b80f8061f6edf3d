#pragma once

// What an item is: the halves of its id, and the ids of the gems, coins and extensions.
// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "util/extensions/EnumAnnotations.h"

namespace Tamsel {

/// The first half of an ItemID. Annotated with a "Name".
ENUM(ItemCategory, int32_t, None, Gem, Coin, GrowthItem, ConsumptionItem, KeyItem, Equipment, Character, Event, Dress,
     Package, GroupMachina, Extension, Emblem, Stamp, Passport, CharacterIllust, LimitBreakItem, StoreProduct);
EnumAnnotations AnnotationsOf(ItemCategory);

ENUM(ItemGroupCategory, int32_t, ManaStone = 1, GemCategory, CoinCategory, ExtensionCategory);

/// The leading digits of item ids.
ENUM(ItemIdSection, int32_t, Gem = 1, Coin, GrowthItem, EquipmentMin = 20, EquipmentMax = 49);

/// The item ids of paid and of free gems.
ENUM(GemCategory, int32_t, Compensation = 1001, Free = 1002);
EnumAnnotations AnnotationsOf(GemCategory);

/// The item ids of the coins.
ENUM(CoinCategory, int32_t, Gold = 2001, Soul = 2002, RentalPoint = 2003);
EnumAnnotations AnnotationsOf(CoinCategory);

/// The item id that adds equipment slots.
ENUM(ExtensionCategory, int32_t, Equipment = 6001);
EnumAnnotations AnnotationsOf(ExtensionCategory);

ENUM(ConsumptionItemType, int32_t, GachaTicket, QuestTicket, DailyQuestTicket);
EnumAnnotations AnnotationsOf(ConsumptionItemType);

} // namespace Tamsel
