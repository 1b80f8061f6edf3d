#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/Object.h"
#include "engine/render/Bitmap.h"

#include <vector>

namespace Engine {

class Texture;

/// How a picture is measured, sliced and placed.
struct SpriteShape {
    /// In canvas units, however finely the picture is stored.
    Vec2 size;

    /// Left, bottom, right and top: the margins that do not stretch, in canvas units.
    Vec4 border;

    /// A fraction, from the lower left.
    Vec2 pivot{0.5f};

    /// Canvas units to one unit of the world.
    float pixelsPerUnit = 100;

    RECORD(SpriteShape, size, border, pivot, pixelsPerUnit);
};

/// A picture with a size, a pivot and slice borders.
class Sprite : public Asset {
    DESCRIBED(Sprite, Asset);

public:
    static constexpr Rect WholeTexture{0, 0, 1, 1};

    /// The whole texture, one canvas unit to a pixel.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, const SpriteShape& shape,
                                          Rect uv = WholeTexture);

    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    Rect Uv() const { return _uv; }
    const SpriteShape& Shape() const { return _shape; }
    Vec2 Size() const { return _shape.size; }
    Vec4 Border() const { return _shape.border; }
    bool HasBorder() const { return _shape.border != Vec4(0); }
    Vec2 Pivot() const { return _shape.pivot; }
    float PixelsPerUnit() const { return _shape.pixelsPerUnit; }

    /// Around the pivot, in units of the world.
    Rect Bounds() const;

    /// The part of the texture's pixels that the sprite shows; empty for a target.
    Bitmap Pixels() const;

private:
    std::shared_ptr<const Texture> _texture;
    Rect _uv = WholeTexture;
    SpriteShape _shape;
};

/// Sprites that are chosen by name or number, such as the inline pictures of a text.
class SpriteSet : public Asset {
    DESCRIBED(SpriteSet, Asset);

public:
    const std::vector<std::shared_ptr<const Sprite>>& Sprites() const { return _sprites; }
    void Add(std::shared_ptr<const Sprite> sprite) { _sprites.push_back(std::move(sprite)); }

    /// By asset name; null when there is none.
    std::shared_ptr<const Sprite> Find(std::string_view name) const;

    /// Null when out of range.
    std::shared_ptr<const Sprite> At(int index) const;

private:
    std::vector<std::shared_ptr<const Sprite>> _sprites;
};

} // namespace Engine
