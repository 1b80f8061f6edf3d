#pragma once

// What a character or a piece is: its colour, rarity, role and sex.
// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "util/extensions/EnumAnnotations.h"

namespace Tamsel {

/// The colour of a panel, character, enemy or attack. Annotated with a "Name" and its bit, "Element".
ENUM(Element, int32_t, None = -1, Red, Blue, Green, Yerrow, Heal, ColorLess, Max);
EnumAnnotations AnnotationsOf(Element);

/// How rare a character or a piece of equipment is.
ENUM(Rarity, int32_t, None = -1, N, R, SR, SSR, UR, Limit, Max = UR);

/// A character's job in battle; filters use Max for all of them. Annotated with a "Name" and its bit, "Role".
ENUM(CharacterRole, int32_t, None = -1, Attacker, Tunker, Healer, Supporter, Balance, Max);
EnumAnnotations AnnotationsOf(CharacterRole);

ENUM(Sex, int32_t, Male, Female);
EnumAnnotations AnnotationsOf(Sex);

} // namespace Tamsel
