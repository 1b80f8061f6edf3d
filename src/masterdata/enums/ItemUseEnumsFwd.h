#pragma once

// The enumerations of ItemUseEnums.h without their members, for a header that only holds or passes their values. Code
// that names a member, combines stamp slots, or reads and writes the values by name, includes ItemUseEnums.h.

#include <cstdint>

namespace Tamsel {

enum class GenericGrowthItemRarity : int32_t;
enum class EmblemRarity : int32_t;
enum class UseCategory : int32_t;
enum class CharIllustCategory : int32_t;
enum class StrengthenType : int32_t;
enum class ItemLinkType : int32_t;
enum class EmblemSettingType : int32_t;
enum class StampSettingType : int32_t;

} // namespace Tamsel
