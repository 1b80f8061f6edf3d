/*
 * Makes sprites from textures, measures them in world units and copies out the pixels they show. A
 * sprite takes its texture's asset name when created, and SpriteSet::Find searches by the asset
 * name.
 */
#include "engine/render/Sprite.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Texture.h"

namespace Engine {

DESCRIBE(Sprite) {
    type.Field("texture", &Self::_texture);
    type.Field("uv", &Self::_uv);
    type.Field("shape", &Self::_shape);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture) {
    // Read before the texture is moved from on the next line; it must not be null.
    const SpriteShape shape{.size = texture->Size()};
    return Create(std::move(texture), shape);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, const SpriteShape& shape, Rect uv) {
    auto sprite = std::make_shared<Sprite>();
    sprite->SetAssetName(texture->AssetName());
    sprite->_texture = std::move(texture);
    sprite->_shape = shape;
    sprite->_uv = uv;
    return sprite;
}

Rect Sprite::Bounds() const {
    const Vec2 size = _shape.size / _shape.pixelsPerUnit;
    // A size of 200 by 100 at 100 units with a centred pivot runs from (-1, -0.5) to (1, 0.5).
    return Rect::FromCorners(-size * _shape.pivot, size * (1.0f - _shape.pivot));
}

Bitmap Sprite::Pixels() const {
    if (!_texture || _texture->Pixels().IsEmpty()) {
        return {};
    }
    const Bitmap& whole = _texture->Pixels();
    // The texture's coordinates run from its lower left, its rows from the top.
    const Vec2 size(whole.Size());
    // For a texture 100 rows high, a _uv.y of 0 and a height of 0.25 give rows 75 to 100.
    const Vec2i min = glm::clamp(Vec2i(glm::round(Vec2(_uv.x, 1 - _uv.y - _uv.height) * size)), Vec2i(0), whole.Size());
    // Clamped from min upwards, so the part's size is never negative.
    const Vec2i max = glm::clamp(Vec2i(glm::round(Vec2(_uv.x + _uv.width, 1 - _uv.y) * size)), min, whole.Size());
    Bitmap part(max - min);
    for (int y = 0; y < part.Size().y; ++y) {
        for (int x = 0; x < part.Size().x; ++x) {
            part.At(x, y) = whole.At(min.x + x, min.y + y);
        }
    }
    return part;
}

DESCRIBE(SpriteSet) {
    type.Field("sprites", &Self::_sprites);
}

std::shared_ptr<const Sprite> SpriteSet::Find(std::string_view name) const {
    // Null entries are passed over, and the first of several with the same name is found.
    const auto found =
        std::ranges::find_if(_sprites, [&](const auto& sprite) { return sprite && sprite->AssetName() == name; });
    return found == _sprites.end() ? nullptr : *found;
}

std::shared_ptr<const Sprite> SpriteSet::At(int index) const {
    return index >= 0 && index < std::ssize(_sprites) ? _sprites[index] : nullptr;
}

} // namespace Engine
