/*
 * Turns a sprite, a colour and a size into one draw list entry: LocalBounds picks the rectangle,
 * then Draw mirrors it and chooses a plain, sliced or simple quad.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine {

DESCRIBE(SpriteRenderer) {
    type.Field("sprite", &Self::_sprite).optional = true;
    type.Field("color", &Self::_color);
    type.Field("size", &Self::_size);
    type.Field("flipX", &Self::_flipX);
    type.Field("flipY", &Self::_flipY);
}

Rect SpriteRenderer::LocalBounds() const {
    if (_sprite && _size == Vec2(0)) {
        return _sprite->Bounds();
    }
    // The pivot splits the size about the origin: a width of 4 with a pivot of 0.25 runs from -1
    // to 3.
    const Vec2 pivot = _sprite ? _sprite->Pivot() : Vec2(0.5f);
    return Rect::FromCorners(-_size * pivot, _size * (1.0f - pivot));
}

void SpriteRenderer::Draw(DrawList& list) {
    const Vec2 mirror(_flipX ? -1 : 1, _flipY ? -1 : 1);
    const Rect bounds = LocalBounds();
    // Mirrors about the pivot, which lies at the origin: with flipX, corners at -1 and 3 are
    // handed on as 1 and -3.
    const Rect rect = Rect::FromCorners(bounds.Min() * mirror, bounds.Max() * mirror);
    if (!_sprite) {
        list.AddQuad(nullptr, rect, Sprite::WholeTexture, _color);
    } else if (_sprite->HasBorder()) {
        list.AddSlicedSprite(*_sprite, rect, _color, 1 / _sprite->PixelsPerUnit());
    } else {
        list.AddSprite(*_sprite, rect, _color);
    }
}

} // namespace Engine
