/*
 * Gives the lists their scroll axis; lines stack along it.
 */
#pragma once

#include "Prelude.h"
#include "engine/reflect/Enum.h"

namespace Tamsel {

ENUM(ScrollDirection, int32_t, Vertical, Horizontal);

} // namespace Tamsel
