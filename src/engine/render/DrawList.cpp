/*
 * Turns quads and sprites into vertices and triangle indices and hands them to the Batcher, which
 * also receives the transforms, materials, clips and masks. The list keeps nothing but its
 * reference to the Batcher, so settings act on what is added after them, and pushes and pops are
 * not counted here. Plain sprites and rectangles end in the AddQuad that takes four corners;
 * sliced sprites build their own grid of nine cells.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Sprite.h"
#include "engine/render/pipeline/Batcher.h"

namespace Engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, which works only if the corners
// go around the quad. Indices count from the first vertex of the same call.
constexpr std::array<uint16_t, 6> QuadIndices = {0, 1, 2, 2, 3, 0};

/// A sliced sprite is cut by four lines each way.
constexpr int Cuts = 4;
using SliceLines = std::array<float, Cuts>;

/// The two ends of a stretch and the places `before` and `after` inside them, which give way if they would cross.
SliceLines CutAt(float start, float length, float before, float after) {
    const float room = std::abs(length);
    // Carries the sign of the length, so that the cuts of a mirrored stretch still lie inside it:
    // from 10 with length -10, borders 2 and 3 give 10, 8, 3, 0. Borders too large for the room
    // shrink in proportion: 8 and 12 in a length of 10 are halved and give 0, 4, 4, 10. Two
    // borders of 0 never reach the division.
    const float scale = std::copysign(before + after > room ? room / (before + after) : 1, length);
    return {start, start + before * scale, start + length - after * scale, start + length};
}

} // namespace

void DrawList::SetTransform(const Mat4& toWorld) {
    _batcher.SetTransform(toWorld);
}

void DrawList::SetMaterial(const Material* material) {
    _batcher.SetMaterial(material);
}

void DrawList::SetTint(Color tint) {
    _batcher.SetTint(tint);
}

void DrawList::SetAdditive(bool additive) {
    _batcher.SetAdditive(additive);
}

void DrawList::AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    AddQuad(texture, rect, uv, CornerColors{color, color, color, color});
}

void DrawList::AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const CornerColors& colors) {
    const Vec2 max = rect.Max();
    const Vec2 uvMax = uv.Max();
    // The order matches CornerColors: lower left, upper left, upper right, lower right.
    AddQuad(texture, {{{{rect.x, rect.y, 0}, {uv.x, uv.y}, colors[0]},
                       {{rect.x, max.y, 0}, {uv.x, uvMax.y}, colors[1]},
                       {{max.x, max.y, 0}, {uvMax.x, uvMax.y}, colors[2]},
                       {{max.x, rect.y, 0}, {uvMax.x, uv.y}, colors[3]}}});
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    _batcher.Add(texture, corners, QuadIndices);
}

void DrawList::AddMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    _batcher.Add(texture, vertices, indices);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    AddQuad(sprite.GetTexture().get(), rect, sprite.Uv(), color);
}

void DrawList::AddSlicedSprite(const Sprite& sprite, const Rect& rect, Color color, float borderScale,
                               bool fillCenter) {
    const Rect uv = sprite.Uv();
    const Vec2 uvPerUnit = uv.Size() / sprite.Size();
    const Vec4 border = sprite.Border() * borderScale;
    // Leaves out `borderScale`, since the border covers the same part of the texture however large
    // it is drawn. If a sprite 4 units wide spans 0.5 of the texture, a border of 1 takes 0.125 of
    // it, and at a scale of 2 that part is stretched over 2 units.
    const Vec4 uvBorder = sprite.Border() * Vec4(uvPerUnit, uvPerUnit);

    // Frames have thin lines at their edges, which would come and go between two pixels.
    const auto snapped = [&](Vec2 point) {
        return Vec2(_batcher.SnapToPixels(0, point.x), _batcher.SnapToPixels(1, point.y));
    };
    // Only the outer edges are snapped; the inner cuts are measured from them.
    const Rect frame = Rect::FromCorners(snapped(rect.Min()), snapped(rect.Max()));
    const SliceLines xs = CutAt(frame.x, frame.width, border.x, border.z);
    const SliceLines ys = CutAt(frame.y, frame.height, border.y, border.w);
    const SliceLines us = CutAt(uv.x, uv.width, uvBorder.x, uvBorder.z);
    const SliceLines vs = CutAt(uv.y, uv.height, uvBorder.y, uvBorder.w);

    std::array<Vertex, Cuts * Cuts> vertices;
    std::array<uint16_t, (Cuts - 1) * (Cuts - 1) * QuadIndices.size()> indices;
    size_t indexCount = 0;
    for (int row = 0; row < Cuts; ++row) {
        for (int column = 0; column < Cuts; ++column) {
            const int corner = row * Cuts + column;
            vertices[corner] = {{xs[column], ys[row], 0}, {us[column], vs[row]}, color};
            // The bounds are tested first, because the last row and column have no neighbour to
            // compare with. Cells without width or height, as where a side has no border, add no
            // triangles.
            const bool startsCell =
                row + 1 < Cuts && column + 1 < Cuts && xs[column] != xs[column + 1] && ys[row] != ys[row + 1];
            // Row 1, column 1 is the centre, the only cell that `fillCenter` can leave out.
            if (startsCell && (fillCenter || row != 1 || column != 1)) {
                // The offsets to the cell's corners in the grid of 16 vertices: the next row is 4
                // further, the next column 1. The centre starts at 5 and gives 5, 9, 10, 10, 6, 5.
                for (const int step : {0, Cuts, Cuts + 1, Cuts + 1, 1, 0}) {
                    indices[indexCount++] = static_cast<uint16_t>(corner + step);
                }
            }
        }
    }
    // Passes on only the indices written; with cells left out, the rest of the array was never
    // set.
    _batcher.Add(sprite.GetTexture().get(), vertices, std::span(indices).first(indexCount));
}

void DrawList::PushClip(const Rect& rect) {
    _batcher.PushClip(rect);
}

void DrawList::PopClip() {
    _batcher.PopClip();
}

bool DrawList::IsVisible(const Rect& rect) const {
    return _batcher.IsVisible(rect);
}

void DrawList::BeginMask() {
    _batcher.BeginMask();
}

void DrawList::EndMask() {
    _batcher.EndMask();
}

void DrawList::PopMask() {
    _batcher.PopMask();
}

float DrawList::PixelsPerUnit() const {
    return _batcher.PixelsPerUnit();
}

float DrawList::SnapToPixelRow(float y) const {
    return _batcher.SnapToPixels(1, y);
}

} // namespace Engine
