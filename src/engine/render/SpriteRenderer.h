#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

/// Draws a sprite in the world, around its pivot.
class SpriteRenderer : public Renderer {
    DESCRIBED(SpriteRenderer, Renderer);

public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    /// In units of the world; zero is the sprite's own size. Borders keep theirs.
    void SetSize(Vec2 size) { _size = size; }

    /// What it covers, before flipping. Without a sprite that is a plain rectangle of the size that was set.
    Rect LocalBounds() const;

    void Draw(DrawList& list) override;

private:
    std::shared_ptr<const Sprite> _sprite;
    Color _color;
    Vec2 _size;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace Engine
