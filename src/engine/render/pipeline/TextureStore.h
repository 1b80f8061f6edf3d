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
/// be one draw call. A picture that is drawn small gets a reduced copy, so no shader pays for mipmapping.
class TextureStore {
public:
    explicit TextureStore(GraphicsDevice& device);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// Frees what belonged to destroyed textures, and starts the atlas afresh if it has run full.
    void BeginFrame();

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

    GraphicsDevice& _device;
    std::vector<Entry> _entries;
    std::vector<size_t> _freeSlots;
    TextureId _atlas;
    std::vector<Shelf> _shelves;
    bool _atlasIsFull = false;
    int _atlasAge = 0;
};

} // namespace Engine
