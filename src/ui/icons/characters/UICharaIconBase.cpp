/*
 * Registers the icon interface for reflection; it has no fields to list.
 */
#include "ui/icons/characters/UICharaIconBase.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(UICharaIconBase) {}

} // namespace Tamsel
