#pragma once

#include "engine/reflect/Enum.h"

namespace Tamsel {

/// Selects the look and the sound of a common button.
ENUM(CommonButtonKind, int32_t, Normal, Negative, Positive, Warning, Gem);

} // namespace Tamsel
