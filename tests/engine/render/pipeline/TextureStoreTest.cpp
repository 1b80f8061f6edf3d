#include "engine/render/pipeline/TextureStore.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// Keeps the sides of the textures that are alive on it.
class CountingDevice final : public GraphicsDevice {
public:
    TextureId CreateTexture(Vec2i size, bool) override {
        sides[++_last] = size.x;
        return _last;
    }
    TextureId CreateTarget(Vec2i size) override { return CreateTexture(size, false); }
    void Upload(TextureId texture, Vec2i, const Bitmap&) override { EXPECT_TRUE(sides.contains(texture)); }
    void DestroyTexture(TextureId texture) override { EXPECT_EQ(sides.erase(texture), 1u); }
    void Draw(const Frame&) override {}
    Bitmap ReadScreen(const PixelRect& area) override { return Bitmap(area.size); }

    std::map<TextureId, int> sides;

private:
    TextureId _last = NoTexture;
};

class TextureStoreTest : public Testing::EngineTest {
protected:
    /// Draws the first `count` pictures in one frame and gives how many of them lie in the atlas.
    int Draw(size_t count) {
        _store.BeginFrame();
        while (_pictures.size() < count) {
            _pictures.push_back(Texture::Create(Bitmap({600, 500})));
        }
        int inAtlas = 0;
        for (size_t index = 0; index < count; ++index) {
            const TexturePlace place = _store.Locate(*_pictures[index]);
            if (_device.sides.at(place.texture) == _store.AtlasSide()) {
                EXPECT_NEAR(place.extent.x, 600.0f / static_cast<float>(_store.AtlasSide()), 1e-6f);
                ++inAtlas;
            }
        }
        return inAtlas;
    }

    CountingDevice _device;
    TextureStore _store{_device};
    std::vector<std::shared_ptr<Texture>> _pictures;
};

TEST_F(TextureStoreTest, TheAtlasIsMadeSmallAtTheFirstPictureAndGrowsAsItFills) {
    _store.BeginFrame();
    EXPECT_TRUE(_device.sides.empty());

    // The smallest atlas holds two of these pictures, one above the other; the third goes to a texture of its own
    // until the next frame, which makes the atlas twice as wide and high and places all three there.
    EXPECT_EQ(Draw(2), 2);
    EXPECT_EQ(_store.AtlasSide(), TextureStore::SmallestAtlasSide);
    EXPECT_EQ(Draw(3), 2);
    EXPECT_EQ(_device.sides.size(), 2u);
    EXPECT_EQ(Draw(3), 3);
    EXPECT_EQ(_store.AtlasSide(), 2 * TextureStore::SmallestAtlasSide);
    EXPECT_EQ(_device.sides.size(), 1u);

    // The largest holds six in a row and eight rows; beyond that it stays as it is.
    EXPECT_EQ(Draw(48), 12);
    EXPECT_EQ(Draw(48), 48);
    EXPECT_EQ(_store.AtlasSide(), TextureStore::LargestAtlasSide);
    EXPECT_EQ(Draw(50), 48);
    EXPECT_EQ(Draw(50), 48);
    EXPECT_EQ(_store.AtlasSide(), TextureStore::LargestAtlasSide);
    EXPECT_EQ(_device.sides.size(), 3u);
}

} // namespace
} // namespace Engine
