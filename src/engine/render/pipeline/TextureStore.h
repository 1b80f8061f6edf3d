#pragma once

#include "engine/core/Ref.h"
#include "engine/render/pipeline/GraphicsDevice.h"

namespace Engine {

class Texture;

/// Where a picture lies on the device: its coordinate uv is at `offset + uv * extent`.
struct TexturePlace {
    TextureId texture = NoTexture;
    Vec2 offset;
    Vec2 extent;
};

/// Keeps the device's copies of textures. Small pictures and letters share one atlas, which is what lets a whole screen
/// be one draw call. A picture that is drawn small gets a reduced copy, so no shader pays for mipmapping. The atlas is
/// made when the first picture needs it, small, and grows to the next side up when it runs full, up to its largest.
class TextureStore {
public:
    explicit TextureStore(GraphicsDevice& device);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    static constexpr int SmallestAtlasSide = 1024;
    static constexpr int LargestAtlasSide = 4096;

    /// Frees what belonged to destroyed textures. An atlas that ran full in the last frame is made again twice as wide
    /// and high, or, once at its largest, started afresh.
    void BeginFrame();

    /// 0 while there is no atlas.
    int AtlasSide() const { return _atlasSide; }

    /// Uploads the texture if need be.
    TexturePlace Locate(const Texture& texture, float texelsPerPixel = 1);

private:
    static constexpr int LevelCount = 5;

    struct Entry {
        Life texture;
        uint32_t version = 0;
        Vec2i size;
        bool repeats = false;
        std::array<TexturePlace, LevelCount> levels;
    };

    /// A row of the atlas that is filled from the left.
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Entry& EntryOf(const Texture& texture);
    void Refresh(Entry& entry, const Texture& texture);
    void Release(Entry& entry);
    TexturePlace Place(const Texture& texture, int level);
    TexturePlace PlaceAlone(const Bitmap& pixels, bool repeats);
    TexturePlace PlaceInAtlas(const Bitmap& pixels);
    std::optional<Vec2i> Allocate(Vec2i size);
    void ResetAtlas(int side);

    GraphicsDevice& _device;
    std::vector<Entry> _entries;
    std::vector<size_t> _freeSlots;
    TextureId _atlas = NoTexture;
    int _atlasSide = 0;
    std::vector<Shelf> _shelves;
    bool _atlasIsFull = false;
    int _atlasAge = 0;
};

} // namespace Engine
