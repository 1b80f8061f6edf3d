#pragma once

#include "Prelude.h"
#include "engine/ui/graphics/Graphic.h"

namespace Tamsel {

/// An invisible area that takes taps.
class NoImageRaycast : public HitArea {
    DESCRIBED(NoImageRaycast, HitArea);
};

} // namespace Tamsel
