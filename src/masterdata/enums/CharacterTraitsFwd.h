#pragma once

// The enumerations of CharacterTraits.h without their members, for a header that only holds or passes their values.
// Code that names a member, or reads and writes the values by name, includes CharacterTraits.h.

#include <cstdint>

namespace Tamsel {

enum class Element : int32_t;
enum class Rarity : int32_t;
enum class CharacterRole : int32_t;
enum class Sex : int32_t;

} // namespace Tamsel
