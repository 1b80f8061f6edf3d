#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>

namespace Engine {

class Batcher;
class Material;
class Sprite;
class Texture;

/// A corner of a mesh.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Lower left, upper left, upper right, lower right.
using CornerColors = std::array<Color, 4>;

/// What a Renderer draws into. Things appear in the order in which they are added; neighbours that share a clip
/// rectangle and equal materials become one draw call. A null texture is white. Each Renderer starts with its own
/// node's transform and its own material, and no tint.
class DrawList {
public:
    explicit DrawList(Batcher& batcher) : _batcher(batcher) {}

    /// From the coordinates of what follows to the world.
    void SetTransform(const Mat4& toWorld);

    /// Null is the default material.
    void SetMaterial(const Material* material);

    /// Multiplies the colour of what follows.
    void SetTint(Color tint);

    /// Adds what follows to the picture instead of covering it, until the next SetMaterial. Costs no draw call.
    void SetAdditive(bool additive);

    void AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color);
    void AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const CornerColors& colors);

    /// Four corners in order around the quad.
    void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);

    /// Triangles, of either winding.
    void AddMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices);

    /// Stretches the sprite over `rect`. A negative width or height mirrors it.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color);

    /// Keeps the borders at `borderScale` times their size, shrinking them where `rect` is too small.
    void AddSlicedSprite(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1,
                         bool fillCenter = true);

    /// Limits what follows to the part of the screen that `rect` spans under the current transform. Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Whether any of `rect`, under the current transform, lies inside the clip and the screen.
    bool IsVisible(const Rect& rect) const;

    /// What is added between BeginMask and EndMask is not shown: its opaque parts limit everything up to PopMask.
    /// Masks nest four deep.
    void BeginMask();
    void EndMask();
    void PopMask();

    /// How many pixels of the target one unit covers at the origin of the current transform.
    float PixelsPerUnit() const;

    /// The height nearest to `y` that falls between two rows of pixels; `y` itself under a turned transform.
    float SnapToPixelRow(float y) const;

private:
    Batcher& _batcher;
};

} // namespace Engine
