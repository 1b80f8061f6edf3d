#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/reflect/Describe.h"

#include <cmath>

namespace Engine {

DESCRIBE(CanvasScaler) {
    FIELDS(_referenceResolution, _match);
}

float CanvasScaler::ScaleFor(Vec2 pixels) const {
    // A geometric mean, so that twice the width and half the height cancel out.
    const Vec2 ratio = pixels / glm::max(_referenceResolution, Vec2(1));
    return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

} // namespace Engine
