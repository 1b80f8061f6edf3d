/*
 * Gives 1 if the node has a Canvas above, otherwise the inverse of a default sprite's
 * pixelsPerUnit.
 */
#include "engine/animation/PixelScale.h"

#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

float UnitsPerPixel(const Node& node) {
    return node.GetComponentInParent<Canvas>() ? 1 : 1 / SpriteShape().pixelsPerUnit;
}

} // namespace Engine
