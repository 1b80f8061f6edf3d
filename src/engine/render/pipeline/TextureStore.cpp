#include "engine/render/pipeline/TextureStore.h"

#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int LongestSideInAtlas = 640;
constexpr int ShelfHeightStep = 8;

/// In frames. A screen that really needs more than the atlas holds must not refill it every frame.
constexpr int ShortestAtlasLife = 60;

/// Bilinear filtering misses no texel up to this.
constexpr float MostTexelsPerPixel = 2.05f;

} // namespace

TextureStore::TextureStore(GraphicsDevice& device) : _device(device) {}

TextureStore::~TextureStore() {
    for (Entry& entry : _entries) {
        Release(entry);
    }
    if (_atlas != NoTexture) {
        _device.DestroyTexture(_atlas);
    }
}

void TextureStore::BeginFrame() {
    // A larger atlas is made at once, since what did not fit went to textures of its own, a draw call each. One at its
    // largest is refilled only after a while, so that a screen that needs more than it holds does not refill it for
    // every frame.
    const bool grows = _atlasIsFull && _atlasSide < LargestAtlasSide;
    const bool restart = grows || (++_atlasAge > ShortestAtlasLife && _atlasIsFull);
    for (size_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& entry = _entries[slot];
        const auto* texture = static_cast<const Texture*>(entry.texture.Target());
        if (entry.texture.HasEnded() || (restart && texture && !texture->IsTarget())) {
            Release(entry);
            entry = {};
            _freeSlots.push_back(slot);
        }
    }
    if (restart) {
        ResetAtlas(grows ? _atlasSide * 2 : _atlasSide);
    }
}

TexturePlace TextureStore::Locate(const Texture& texture, float texelsPerPixel) {
    Entry& entry = EntryOf(texture);
    if (entry.version != texture._version) {
        Refresh(entry, texture);
    }
    int level = 0;
    const bool isFixed = texture._version == 0 && !texture._isTarget;
    for (; isFixed && texelsPerPixel > MostTexelsPerPixel && level < LevelCount - 1; texelsPerPixel /= 2) {
        ++level;
    }
    TexturePlace& place = entry.levels[level];
    if (place.texture == NoTexture) {
        place = Place(texture, level);
    }
    return place;
}

TextureStore::Entry& TextureStore::EntryOf(const Texture& texture) {
    size_t& slot = texture._storeSlot;
    if (slot < _entries.size() && _entries[slot].texture.Target() == &texture) {
        return _entries[slot];
    }
    if (_freeSlots.empty()) {
        slot = _entries.size();
        _entries.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    return _entries[slot] = {texture.GetLife(), texture._version, texture.Size(), texture.Repeats()};
}

void TextureStore::Refresh(Entry& entry, const Texture& texture) {
    const TexturePlace& whole = entry.levels[0];
    const bool hasOwnCopy = whole.texture != NoTexture && whole.texture != _atlas && whole.extent.y < 0;
    if (hasOwnCopy && entry.size == texture.Size() && entry.repeats == texture.Repeats()) {
        _device.Upload(whole.texture, {}, texture.Pixels());
    } else {
        Release(entry);
    }
    entry.version = texture._version;
    entry.size = texture.Size();
    entry.repeats = texture.Repeats();
}

void TextureStore::Release(Entry& entry) {
    for (const TexturePlace& place : std::exchange(entry.levels, {})) {
        if (place.texture != NoTexture && place.texture != _atlas) {
            _device.DestroyTexture(place.texture);
        }
    }
}

TexturePlace TextureStore::Place(const Texture& texture, int level) {
    if (texture.IsTarget()) {
        return {_device.CreateTarget(texture.Size()), {0, 0}, {1, 1}};
    }
    Bitmap reduced({1, 1});
    const Bitmap* pixels = texture.Pixels().IsEmpty() ? &reduced : &texture.Pixels();
    for (int step = 0; step < level; ++step) {
        reduced = pixels->Halved();
        pixels = &reduced;
    }
    const bool isSmall = std::max(pixels->Size().x, pixels->Size().y) <= LongestSideInAtlas;
    return isSmall && texture._version == 0 ? PlaceInAtlas(*pixels) : PlaceAlone(*pixels, texture.Repeats());
}

TexturePlace TextureStore::PlaceAlone(const Bitmap& pixels, bool repeats) {
    const TextureId texture = _device.CreateTexture(pixels.Size(), repeats);
    _device.Upload(texture, {}, pixels);
    return {texture, {0, 1}, {1, -1}};
}

void TextureStore::ResetAtlas(int side) {
    if (side != _atlasSide) {
        if (_atlas != NoTexture) {
            _device.DestroyTexture(_atlas);
        }
        _atlas = _device.CreateTexture(Vec2i(side), false);
        _atlasSide = side;
    }
    _shelves.clear();
    _atlasIsFull = false;
    _atlasAge = 0;
}

TexturePlace TextureStore::PlaceInAtlas(const Bitmap& pixels) {
    if (_atlas == NoTexture) {
        ResetAtlas(SmallestAtlasSide);
    }
    const std::optional<Vec2i> corner = Allocate(pixels.Size() + 2);
    if (!corner) {
        _atlasIsFull = true;
        return PlaceAlone(pixels, false);
    }
    _device.Upload(_atlas, *corner, pixels.Extruded());
    const Vec2 size = pixels.Size();
    const Vec2 lowerLeft = Vec2(*corner + 1) + Vec2(0, size.y);
    const auto side = static_cast<float>(_atlasSide);
    return {_atlas, lowerLeft / side, Vec2(size.x, -size.y) / side};
}

std::optional<Vec2i> TextureStore::Allocate(Vec2i size) {
    // Few distinct heights keep the shelves few and well filled.
    const int step = std::max(ShelfHeightStep, static_cast<int>(std::bit_floor(static_cast<unsigned>(size.y))) / 2);
    const int height = (size.y + step - 1) / step * step;
    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& other) { return other.height == height && other.used + size.x <= _atlasSide; });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        if (top + height > _atlasSide) {
            return std::nullopt;
        }
        shelf = _shelves.insert(shelf, {top, height});
    }
    return Vec2i(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

} // namespace Engine
