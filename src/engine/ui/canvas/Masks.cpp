/*
 * Describes both masks for reflection; only _showGraphic is listed.
 */
#include "engine/ui/canvas/Masks.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(RectMask) {}

DESCRIBE(Mask) {
    FIELDS(_showGraphic);
}

} // namespace Engine
