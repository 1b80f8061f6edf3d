#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

/// A renderer that is at home both in the world and on a canvas. On a canvas it is painted at its place in the tree,
/// where it is faded and masked with everything else and its sorting counts for nothing. A node has at most one.
class InlineRenderer : public Renderer {
    DESCRIBED(InlineRenderer, Renderer);

public:
    bool IsSeenBy(const Camera& camera) const override;

    /// For the canvas, which has set the transform.
    void Paint(DrawList& list, Color tint);

protected:
    /// Adds a sprite around `center`, with the two vectors as its width and its height.
    static void AddSpriteAcross(DrawList& list, const Sprite& sprite, Vec2 center, Vec2 across, Vec2 up, Color color);
};

} // namespace Engine
