/*
 * Lets a renderer be painted by the canvas walk, with the inherited tint multiplied into its own,
 * and helps it add sprites as freely turned quads.
 */
#include "engine/ui/canvas/InlineRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

DESCRIBE(InlineRenderer) {}

// Refuses every camera when there is a canvas on or above the node, since that canvas calls Paint
// itself.
bool InlineRenderer::IsSeenBy(const Camera& camera) const {
    return Renderer::IsSeenBy(camera) && !Canvas::Of(Owner());
}

void InlineRenderer::Paint(DrawList& list, Color tint) {
    list.SetMaterial(GetMaterial().get());
    list.SetTint(tint * Tint());
    Draw(list);
}

void InlineRenderer::AddSpriteAcross(DrawList& list, const Sprite& sprite, Vec2 center, Vec2 across, Vec2 up,
                                     Color color) {
    // Takes fractions from 0 to 1: (0, 0) gives the center minus half of each vector.
    const auto corner = [&](float x, float y) {
        const Vec2 position = center + across * (x - 0.5f) + up * (y - 0.5f);
        return Vertex{Vec3(position, 0), sprite.Uv().Min() + sprite.Uv().Size() * Vec2(x, y), color};
    };
    list.AddQuad(sprite.GetTexture().get(), {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

} // namespace Engine
