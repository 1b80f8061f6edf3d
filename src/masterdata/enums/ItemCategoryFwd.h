#pragma once

// The enumerations of ItemCategory.h without their members, for a header that only holds or passes their values. Code
// that names a member, or reads and writes the values by name, includes ItemCategory.h.

#include <cstdint>

namespace Tamsel {

enum class ItemCategory : int32_t;
enum class ItemGroupCategory : int32_t;
enum class ItemIdSection : int32_t;
enum class GemCategory : int32_t;
enum class CoinCategory : int32_t;
enum class ExtensionCategory : int32_t;
enum class ConsumptionItemType : int32_t;

} // namespace Tamsel
