#pragma once

// The enumerations of CharacterTraits.h without their members, for a header that only holds or passes their values.
// Their descriptions are built once, in the family's source, so that a record that holds a trait is read and written
// with these declarations alone. Code that names a member, or its name, includes CharacterTraits.h.

#include "engine/reflect/EnumApart.h"

#include <cstdint>

namespace Tamsel {

enum class Element : int32_t;
enum class Rarity : int32_t;
enum class CharacterRole : int32_t;
enum class Sex : int32_t;

} // namespace Tamsel

ENUM_DESCRIBED_APART(Tamsel::Element);
ENUM_DESCRIBED_APART(Tamsel::Rarity);
ENUM_DESCRIBED_APART(Tamsel::CharacterRole);
ENUM_DESCRIBED_APART(Tamsel::Sex);
