#pragma once

// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "util/extensions/EnumAnnotations.h"

namespace Tamsel {

/// The moment at which a shop or archive attendant speaks.
ENUM(StaffVoicePattern, int32_t, None, Morning, Daytime, Night, Leave, TapStaff, ReceiveItem);

/// How often a gacha pattern may be drawn.
ENUM(LimitKind, int32_t, None, Daily, LifeTime, Retry);
EnumAnnotations AnnotationsOf(LimitKind);

/// How often a store product may be bought.
ENUM(StoreItemLimitType, int32_t, Infinite, Limited, Daily, Weekly, Monthly);

ENUM(StoreItemAppearType, int32_t, None, LimitedProductPurchased);

/// How often goods of the exchange shop may be bought.
ENUM(ShopItemLimitType, int32_t, Infinit, Limited, Daily, Monthly);

/// The badge on a store product.
ENUM(RecommendType, int32_t, None, Recommend, Once, FirstTime);
EnumAnnotations AnnotationsOf(RecommendType);

/// Where a gacha is listed.
ENUM(GachaDisplayType, int32_t, All, Crew, Makina, Normal, Tutorial, First, Ticket);

ENUM(GachaMoviePriority, int32_t, None, Priority, TopPriority);

ENUM(GachaMovieLever, int32_t, None, Pickup, Special1, Special2);

ENUM(GachaValidationErrorCode, int32_t, Normal, ExceedPossessionNum, GemShortage);

} // namespace Tamsel
