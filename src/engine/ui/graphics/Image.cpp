/*
 * Draws a sprite or a plain rectangle in the way its type asks, and sizes a node that has no size
 * yet. Draw prefers the override sprite, gets the area from ShownRect and passes both to the
 * method for the type. Where a tiled or sliced image lacks the sprite or border it needs, one
 * stretched quad is drawn instead. Sizing runs on creation and in SetSprite, and goes by the
 * image's own sprite, not the override.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/layout/LayoutElement.h"

#include <cmath>

namespace Engine {
namespace {

/// Tiles grow rather than exceed this count along a side.
constexpr float MostTiles = 64;

/// A nearly empty bar is never drawn longer than this fraction.
constexpr float LongestStub = 0.1f;

/// The part of `whole` that `fraction` is of the unit square.
Rect PartOf(const Rect& whole, const Rect& fraction) {
    // For a whole that starts at 10 and is 200 wide, a fraction from 0.25 of width 0.5 gives 60 to
    // 160.
    const Vec2 min = whole.Min() + whole.Size() * fraction.Min();
    return Rect::FromCorners(min, min + whole.Size() * fraction.Size());
}

const Texture* TextureOf(const Sprite* sprite) {
    return sprite ? sprite->GetTexture().get() : nullptr;
}

Rect UvOf(const Sprite* sprite) {
    return sprite ? sprite->Uv() : Sprite::WholeTexture;
}

} // namespace

DESCRIBE(Image) {
    OPTIONAL_FIELDS(_sprite);
    FIELDS(_type, _solid, _preserveAspect, _detailScale, _fillDirection, _fillAmount);
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
    SizeIfUnsized();
}

void Image::SetFillAmount(float amount) {
    // A ratio such as 0 / 0 is not a number and would pass through comparisons, so it counts as
    // empty.
    _fillAmount = std::isnan(amount) ? 0 : Math::Clamp01(amount);
}

void Image::SetNativeSize() {
    if (_sprite) {
        // With both anchors at one point, the size delta alone makes the size.
        Owner().SetAnchorMax(Owner().AnchorMin());
        Owner().SetSizeDelta(_sprite->Size());
    }
}

void Image::SizeIfUnsized() {
    const Node& node = Owner();
    // A node with a size, or stretched between its anchors, is left alone; so a later sprite does
    // not resize it.
    if (node.SizeDelta() != Vec2(0) || node.AnchorMin() != node.AnchorMax()) {
        return;
    }
    // The backdrop of a group, or of a share of one, is sized by the layout.
    const LayoutElement* element = Layout::FindEnabled<LayoutElement>(node);
    if (!node.GetComponent<IContentSize>() && !(element && element->Flex() > 0)) {
        SetNativeSize();
    }
}

Rect Image::ShownRect(const Sprite* sprite) const {
    const Rect rect = Owner().LocalRect();
    if (!sprite || !_preserveAspect) {
        return rect;
    }
    // The tighter axis decides: a sprite of 100 by 50 in 200 by 200 has room for 2 and 4, and is
    // shown at 200 by 100. The result is laid around the pivot, which is the origin of local
    // coordinates.
    const Vec2 room = rect.Size() / sprite->Size();
    const Vec2 size = sprite->Size() * std::min(room.x, room.y);
    return Rect::FromCorners(-size * Owner().Pivot(), size * (1.0f - Owner().Pivot()));
}

void Image::Draw(DrawList& list) {
    const Sprite* sprite = _overrideSprite ? _overrideSprite.get() : _sprite.get();
    const Rect rect = ShownRect(sprite);
    // Empty rectangles must stop here, as the bar and the pieces below divide by or scale with
    // these sides.
    if ((!sprite && !_solid) || rect.width <= 0 || rect.height <= 0 || !list.IsVisible(rect)) {
        return;
    }
    // Relies on the order of FillDirection, in which the turning directions come last.
    if (_type == ImageType::Filled && _fillDirection < FillDirection::Clockwise) {
        DrawBar(list, sprite, rect);
    } else if (_type == ImageType::Filled) {
        DrawPie(list, sprite, rect);
    } else if (sprite && _type == ImageType::Tiled) {
        DrawTiled(list, *sprite, rect);
    } else if (sprite && _type == ImageType::Sliced && sprite->HasBorder()) {
        DrawSliced(list, *sprite, rect);
    } else {
        list.AddQuad(TextureOf(sprite), rect, UvOf(sprite), Color::White);
    }
}

void Image::DrawSliced(DrawList& list, const Sprite& sprite, const Rect& rect) const {
    // Borders shrink alike on both axes, so that round corners stay round in a rectangle too small for them.
    const Vec4 border = sprite.Border();
    // Borders of 30 and 30 in a width of 40 give 0.67. An axis without borders gives infinity,
    // which the minimum ignores.
    const Vec2 room = rect.Size() / Vec2(border.x + border.z, border.y + border.w);
    list.AddSlicedSprite(sprite, rect, Color::White, std::min({_detailScale, room.x, room.y}));
}

void Image::DrawTiled(DrawList& list, const Sprite& sprite, const Rect& rect) const {
    // A width of 1000 with tiles of 10 would need 100 of them, so each grows to 15.625 and 64 fit.
    const Vec2 tile = glm::max(sprite.Size() * _detailScale, rect.Size() / MostTiles);
    const Vec2 tiles = rect.Size() / tile;
    for (float row = 0; row < tiles.y; ++row) {
        for (float column = 0; column < tiles.x; ++column) {
            const Vec2 min = rect.Min() + tile * Vec2(column, row);
            // The last tile is cut, not squeezed: of 2.5 tiles, column 2 shows half, with half of
            // the texture.
            const Vec2 shown = glm::min(tiles - Vec2(column, row), 1.0f);
            list.AddQuad(TextureOf(&sprite), Rect::FromCorners(min, min + tile * shown),
                         PartOf(sprite.Uv(), {0, 0, shown.x, shown.y}), Color::White);
        }
    }
}

void Image::DrawBar(DrawList& list, const Sprite* sprite, const Rect& rect) const {
    float amount = Math::Clamp01(_fillAmount);
    if (amount == 0) {
        return;
    }
    const bool isLevel = _fillDirection <= FillDirection::Left;
    // A bar of 400 by 20 at 0.02 is raised to 0.05, where it is as long as it is high; at 0.5 it
    // stays as it is.
    if (sprite && sprite->HasBorder()) {
        // However little is left, the bar keeps its two round ends.
        amount = Math::Clamp(isLevel ? rect.height / rect.width : rect.width / rect.height, amount,
                             std::max(amount, LongestStub));
    }
    const float start = _fillDirection == FillDirection::Left || _fillDirection == FillDirection::Down ? 1 - amount : 0;
    const Rect part = isLevel ? Rect{start, 0, amount, 1} : Rect{0, start, 1, amount};
    // A bordered sprite is fitted whole into the part, while any other is cropped to it.
    if (sprite && sprite->HasBorder()) {
        DrawSliced(list, *sprite, PartOf(rect, part));
    } else {
        list.AddQuad(TextureOf(sprite), PartOf(rect, part), PartOf(UvOf(sprite), part), Color::White);
    }
}

void Image::DrawPie(DrawList& list, const Sprite* sprite, const Rect& rect) const {
    // Each wedge ends at a corner or at the middle of an edge, so its outer side is straight.
    constexpr float Wedges = 8;
    const Rect uv = UvOf(sprite);
    const auto vertexAt = [&](Vec2 fromCenter) {
        return Vertex{Vec3(rect.Center() + rect.Size() * fromCenter, 0), uv.Center() + uv.Size() * fromCenter, {}};
    };
    // Dividing by the larger component pushes the point out to the square's edge: wedge 1 is at 45
    // degrees and lands on the corner (0.5, 0.5).
    const auto rimAt = [&](float wedge) {
        const float angle = wedge / Wedges * 2 * Math::Pi * (_fillDirection == FillDirection::Clockwise ? 1.0f : -1.0f);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return vertexAt(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    // An amount of 0.3 gives 2.4, so two full wedges and one that stops at 2.4; zero draws none.
    const float end = Math::Clamp01(_fillAmount) * Wedges;
    for (float wedge = 0; wedge < end; ++wedge) {
        const Vertex last = rimAt(std::min(wedge + 1, end));
        // The repeated last corner makes a triangle of the quad.
        list.AddQuad(TextureOf(sprite), {vertexAt(Vec2(0)), rimAt(wedge), last, last});
    }
}

} // namespace Engine
