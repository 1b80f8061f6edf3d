#include "engine/render/pipeline/TextureStore.h"
#include "engine/core/MainThread.h"
#include "engine/render/DecodeThreads.h"
#include "engine/render/Readying.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/ScreenFade.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// Keeps the sizes of the textures that are alive on it, and with `keeps` their pixels.
class CountingDevice final : public GraphicsDevice {
public:
    bool keeps = false;

    TextureId CreateTexture(Vec2i size, bool) override {
        sizes[++_last] = size;
        return _last;
    }
    TextureId CreateTarget(Vec2i size) override { return CreateTexture(size, false); }
    /// What is uploaded into a texture lies inside it, and clear of what was uploaded there before.
    void Upload(TextureId texture, Vec2i origin, const Bitmap& pixels) override {
        ASSERT_TRUE(sizes.contains(texture));
        const Vec2i end = origin + pixels.Size();
        EXPECT_TRUE(origin.x >= 0 && origin.y >= 0 && end.x <= sizes[texture].x && end.y <= sizes[texture].y);
        for (const auto& [otherOrigin, otherEnd] : uploads[texture]) {
            const bool apart =
                end.x <= otherOrigin.x || otherEnd.x <= origin.x || end.y <= otherOrigin.y || otherEnd.y <= origin.y;
            EXPECT_TRUE(apart) << origin.x << "," << origin.y;
        }
        uploads[texture].emplace_back(origin, end);
        uploaded.push_back(pixels);
        if (keeps) {
            Bitmap& held = this->held.try_emplace(texture, sizes[texture]).first->second;
            for (int y = 0; y < pixels.Size().y; ++y) {
                for (int x = 0; x < pixels.Size().x; ++x) {
                    held.At(origin.x + x, origin.y + y) = pixels.At(x, y);
                }
            }
        }
    }
    void DestroyTexture(TextureId texture) override {
        EXPECT_EQ(sizes.erase(texture), 1u);
        uploads.erase(texture);
        held.erase(texture);
    }
    void Draw(const Frame&) override {}
    Bitmap ReadScreen(const PixelRect& area) override { return Bitmap(area.size); }
    bool KeepsPixels() const override { return keeps; }
    std::optional<Bitmap> ReadTexture(TextureId texture, const PixelRect& area) override {
        if (!keeps) {
            return std::nullopt;
        }
        EXPECT_TRUE(sizes.contains(texture));
        Bitmap pixels(area.size);
        const Bitmap& from = held.try_emplace(texture, sizes[texture]).first->second;
        for (int y = 0; y < area.size.y; ++y) {
            for (int x = 0; x < area.size.x; ++x) {
                pixels.At(x, y) = from.At(area.origin.x + x, area.origin.y + y);
            }
        }
        return pixels;
    }
    /// The copy keeps what was uploaded into the texture, for later uploads to stay clear of.
    TextureId CopyIntoLarger(TextureId texture, Vec2i size, Vec2i larger) override {
        if (!copies) {
            return NoTexture;
        }
        EXPECT_TRUE(sizes.contains(texture));
        EXPECT_TRUE(size.x <= larger.x && size.y <= larger.y);
        const TextureId copy = CreateTexture(larger, false);
        uploads[copy] = uploads[texture];
        if (keeps) {
            Bitmap& into = held.try_emplace(copy, larger).first->second;
            const Bitmap& from = held.try_emplace(texture, sizes[texture]).first->second;
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    into.At(x, y) = from.At(x, y);
                }
            }
        }
        return copy;
    }

    bool copies = true;
    std::map<TextureId, Vec2i> sizes;
    std::map<TextureId, std::vector<std::pair<Vec2i, Vec2i>>> uploads;
    /// Every upload's pixels, in order.
    std::vector<Bitmap> uploaded;
    std::map<TextureId, Bitmap> held;

private:
    TextureId _last = NoTexture;
};

/// A picture whose every pixel differs from its neighbours.
Bitmap Gradient(Vec2i size) {
    Bitmap pixels(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            pixels.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), 255};
        }
    }
    return pixels;
}

std::shared_ptr<Texture> Packed(const Bitmap& pixels) {
    return Texture::FromPng(pixels.ToPng(), pixels.Size());
}

bool Same(const Bitmap& one, const Bitmap& other) {
    return one.Size() == other.Size() && std::ranges::equal(one.Pixels(), other.Pixels());
}

class TextureStoreTest : public Testing::EngineTest {
protected:
    /// Draws pictures `first` to `end` in one frame and gives how many of them lie in the atlas.
    int Draw(size_t first, size_t end) {
        _store.BeginFrame();
        while (_pictures.size() < end) {
            _pictures.push_back(Texture::Create(Bitmap({600, 500})));
        }
        int inAtlas = 0;
        for (size_t index = first; index < end; ++index) {
            const TexturePlace place = _store.Locate(*_pictures[index]);
            if (place.texture == AtlasTexture()) {
                EXPECT_NEAR(place.extent.x, 600.0f / static_cast<float>(_store.AtlasSize().x), 1e-6f);
                EXPECT_NEAR(place.extent.y, -500.0f / static_cast<float>(_store.AtlasSize().y), 1e-6f);
                ++inAtlas;
            }
        }
        return inAtlas;
    }

    /// Loads a scene of one empty node, alone, and steps into it.
    void LoadScene(const std::string& name) {
        Scenes::SetSource([](const std::string& root) {
            auto scene = std::make_shared<Template>();
            scene->AddRoot(root);
            return scene;
        });
        Scenes::Load(name, Scenes::LoadMode::Alone);
        Step();
    }

    /// The one texture of the atlas's size.
    TextureId AtlasTexture() const {
        const auto found =
            std::ranges::find(_device.sizes, _store.AtlasSize(), [](const auto& entry) { return entry.second; });
        return found == _device.sizes.end() ? NoTexture : found->first;
    }

    CountingDevice _device;
    TextureStore _store{_device};
    std::vector<std::shared_ptr<Texture>> _pictures;
};

TEST_F(TextureStoreTest, TheAtlasIsMadeSmallAtTheFirstPictureAndGrowsAsTheScreenNeeds) {
    _store.BeginFrame();
    EXPECT_TRUE(_device.sizes.empty());

    // Each size holds so many of these pictures: two, one above the other, in the smallest. Those that do not fit go
    // to textures of their own until the next frame, which makes a larger atlas and places them all there.
    const std::pair<Vec2i, int> sizes[] = {
        {{1024, 1024}, 2}, {{2048, 1024}, 6}, {{2048, 2048}, 12}, {{4096, 2048}, 24}, {{4096, 4096}, 48}};
    for (const auto& [size, holds] : sizes) {
        EXPECT_EQ(Draw(0, holds), holds);
        EXPECT_EQ(_store.AtlasSize(), size);
        EXPECT_EQ(_device.sizes.size(), 1u);
        EXPECT_EQ(Draw(0, holds + 1), holds);
        EXPECT_EQ(_device.sizes.size(), 2u);
    }
    // The largest stays as it is.
    EXPECT_EQ(Draw(0, 49), 48);
    EXPECT_EQ(_store.AtlasSize(), Vec2i(4096));
}

TEST_F(TextureStoreTest, AnAtlasFilledByPicturesOfEarlierFramesIsRefilledAtItsSize) {
    EXPECT_EQ(Draw(0, 2), 2);
    for (int frame = 0; frame < 60; ++frame) {
        _store.BeginFrame();
    }
    EXPECT_EQ(Draw(2, 4), 0);
    _device.uploads.clear();
    EXPECT_EQ(Draw(2, 4), 2);
    EXPECT_EQ(_store.AtlasSize(), Vec2i(1024));
    EXPECT_EQ(_device.sizes.size(), 1u);
}

// A frame that places many pictures halves and extrudes each into the memory of the one before; what reaches the device
// is still each picture alone, and whether it is opaque holds for its size, the same once the atlas starts afresh.
TEST_F(TextureStoreTest, PicturesPlacedAgainAfterTheAtlasStartsAfreshReachTheDeviceAsTheyAre) {
    Bitmap holed({40, 30}, Pixel{9, 8, 7, 255});
    holed.At(39, 29).a = 0;
    Bitmap gradient({101, 57});
    for (int y = 0; y < 57; ++y) {
        for (int x = 0; x < 101; ++x) {
            gradient.At(x, y) = {static_cast<uint8_t>(2 * x), static_cast<uint8_t>(4 * y), static_cast<uint8_t>(x + y),
                                 255};
        }
    }
    // Nearly opaque: at half the size its one faint texel is lost.
    Bitmap faint({40, 30}, Pixel{9, 8, 7, 255});
    faint.At(0, 0).a = 254;
    const Bitmap pictures[] = {Bitmap({300, 200}, Pixel{1, 2, 3, 255}), holed, gradient, faint, Bitmap({3, 3})};
    struct Case {
        size_t picture;
        float texelsPerPixel;
        int halvings;
        bool opaque;
    };
    const Case cases[] = {
        {0, 1, 0, true},
        {1, 1, 0, false},
        {2, 5, 2, true},
        // Its one clear corner still shows through at half the size.
        {1, 2.5F, 1, false},
        {3, 1, 0, false},
        {3, 2.5F, 1, true},
        {4, 1, 0, false},
    };
    std::vector<std::shared_ptr<Texture>> textures;
    for (const Bitmap& picture : pictures) {
        textures.push_back(Texture::Create(picture));
    }
    const auto placeAll = [&](const char* when) {
        _device.uploaded.clear();
        for (size_t index = 0; index < std::size(cases); ++index) {
            const Case& test = cases[index];
            const TexturePlace place = _store.Locate(*textures[test.picture], test.texelsPerPixel);
            EXPECT_EQ(place.texture, AtlasTexture()) << when << ", picture " << index;
            EXPECT_EQ(place.opaque, test.opaque) << when << ", picture " << index;
            Bitmap expected = pictures[test.picture];
            for (int step = 0; step < test.halvings; ++step) {
                expected = expected.Halved();
            }
            expected = expected.Extruded();
            ASSERT_EQ(_device.uploaded.size(), index + 1) << when;
            const Bitmap& sent = _device.uploaded.back();
            EXPECT_EQ(sent.Size(), expected.Size()) << when << ", picture " << index;
            EXPECT_TRUE(std::ranges::equal(sent.Pixels(), expected.Pixels())) << when << ", picture " << index;
        }
    };
    _store.BeginFrame();
    placeAll("first placed");

    // Some frames on, pictures that do not fit leave the atlas full, and the next frame starts it afresh.
    for (int frame = 0; frame < 60; ++frame) {
        _store.BeginFrame();
    }
    EXPECT_LT(Draw(0, 3), 3);
    _device.uploads.clear();
    _store.BeginFrame();
    placeAll("placed again");
    EXPECT_EQ(_store.AtlasSize(), Vec2i(1024));
}

// An atlas that starts afresh leaves the pictures too large for it that the screen draws on their own textures, rather
// than making them again from pixels decoded again; one that no frame has drawn lately still gives its texture up.
TEST_F(TextureStoreTest, AFreshAtlasLeavesTheScreensLargePicturesOnTheirOwnTextures) {
    const Vec2i size{700, 700};
    const auto packed = [&] { return Texture::FromPng(Bitmap(size, Pixel{10, 20, 30, 255}).ToPng(), size); };
    const std::shared_ptr<Texture> shown = packed(), earlier = packed();
    EXPECT_EQ(Draw(0, 1), 1);
    const TextureId earlierTexture = _store.Locate(*earlier).texture;
    for (int frame = 0; frame < 60; ++frame) {
        _store.BeginFrame();
    }
    EXPECT_EQ(Draw(1, 3), 1) << "the atlas runs full";
    const TextureId shownTexture = _store.Locate(*shown).texture;
    EXPECT_TRUE(shown->IsPacked());

    _device.uploads.clear();
    EXPECT_EQ(Draw(0, 3), 2) << "the atlas started afresh";
    EXPECT_EQ(_store.AtlasSize(), Vec2i(1024));
    EXPECT_EQ(_store.Locate(*shown).texture, shownTexture);
    EXPECT_TRUE(shown->IsPacked()) << "not decoded again";
    EXPECT_FALSE(_device.sizes.contains(earlierTexture));
    EXPECT_NE(_store.Locate(*earlier).texture, earlierTexture);
}

// A picture that fits the atlas but went to a texture of its own because the atlas was full keeps its pixels: the
// fresh atlas of the next frame places it from them, rather than from its file decoded again in that frame.
TEST_F(TextureStoreTest, APictureThatWentAloneWhileTheAtlasWasFullComesIntoTheFreshOneWithoutDecodingAgain) {
    const Vec2i size{600, 500};
    const std::shared_ptr<Texture> overflow = Texture::FromPng(Bitmap(size, Pixel{4, 5, 6, 255}).ToPng(), size);
    EXPECT_EQ(Draw(0, 2), 2);
    const TexturePlace alone = _store.Locate(*overflow);
    ASSERT_NE(alone.texture, AtlasTexture()) << "the atlas is full";
    EXPECT_FALSE(overflow->IsPacked()) << "its pixels are kept for the fresh atlas";

    EXPECT_EQ(Draw(0, 2), 2);
    EXPECT_EQ(_store.Locate(*overflow).texture, AtlasTexture());
    EXPECT_EQ(_store.AtlasSize(), Vec2i(2048, 1024));
    EXPECT_FALSE(_device.sizes.contains(alone.texture));
}

// Two stores that draw the same pictures, as a screenshot's beside a window's, each keep their places for them, and
// neither decodes a picture again nor makes another texture for it because the other drew it in between.
TEST_F(TextureStoreTest, TwoStoresThatDrawTheSamePicturesEachKeepTheirPlaces) {
    CountingDevice otherDevice;
    TextureStore other{otherDevice};
    const Vec2i size{700, 700};
    const std::shared_ptr<Texture> large = Texture::FromPng(Bitmap(size, Pixel{10, 20, 30, 255}).ToPng(), size);
    const std::shared_ptr<Texture> small = Texture::Create(Bitmap({30, 20}, Pixel{1, 2, 3, 255}));
    // Drawn first by one store alone, so that the two give the shared pictures other slots.
    const std::shared_ptr<Texture> alone = Texture::Create(Bitmap({10, 10}));
    std::map<TextureStore*, std::pair<TexturePlace, TexturePlace>> first;
    for (int frame = 0; frame < 3; ++frame) {
        for (TextureStore* store : {&_store, &other}) {
            store->BeginFrame();
            if (store == &other) {
                other.Locate(*alone);
            }
            const TexturePlace largePlace = store->Locate(*large), smallPlace = store->Locate(*small);
            EXPECT_TRUE(large->IsPacked()) << "frame " << frame;
            const auto [known, isFirst] = first.try_emplace(store, largePlace, smallPlace);
            EXPECT_EQ(largePlace.texture, known->second.first.texture) << "frame " << frame;
            EXPECT_EQ(smallPlace.offset, known->second.second.offset) << "frame " << frame;
        }
    }
    EXPECT_EQ(_device.sizes.size(), 2u) << "the atlas and the large picture's own";
    EXPECT_EQ(otherDevice.sizes.size(), 2u);
}

TEST_F(TextureStoreTest, PicturesOfManySizesFillTheRoomBesideTallerOnes) {
    _store.BeginFrame();
    std::vector<std::shared_ptr<Texture>> pictures = {Texture::Create(Bitmap({300, 640}))};
    for (int index = 0; index < 9; ++index) {
        pictures.push_back(Texture::Create(Bitmap({400, 100})));
    }
    for (int index = 0; index < 300; ++index) {
        pictures.push_back(Texture::Create(Bitmap({5 + index % 19, 4 + index % 23})));
    }
    for (const auto& picture : pictures) {
        const TextureId texture = _store.Locate(*picture).texture;
        EXPECT_EQ(texture, AtlasTexture());
    }
    EXPECT_EQ(_store.AtlasSize(), Vec2i(1024));
}

TEST_F(TextureStoreTest, WhatNoScreenHasDrawnSinceASceneWentGivesBackItsPixelsAndOwnTexture) {
    LoadScene("Before");
    const auto packed = [](Vec2i size) { return Texture::FromPng(Bitmap(size, Pixel{1, 2, 3, 255}).ToPng(), size); };
    const std::shared_ptr<Texture> large = packed({700, 700}), small = packed({100, 100}), shared = packed({90, 90});
    const auto drawAll = [&] {
        _store.BeginFrame();
        for (const auto& picture : {large, small, shared}) {
            _store.Locate(*picture);
        }
    };
    drawAll();
    const TexturePlace inAtlas = _store.Locate(*small);
    ASSERT_EQ(inAtlas.texture, AtlasTexture());
    ASSERT_EQ(_device.sizes.size(), 2u) << "the atlas and the large picture's own";
    EXPECT_TRUE(large->IsPacked()) << "drawn whole on its own texture, it holds its pixels there alone";

    // Only the shared picture is drawn after the scene has gone.
    LoadScene("After");
    for (int frame = 1; frame <= TextureStore::FramesToKeepAfterAScene; ++frame) {
        EXPECT_FALSE(small->IsPacked()) << "let go of too soon, at frame " << frame;
        EXPECT_EQ(_device.sizes.size(), 2u) << "let go of too soon, at frame " << frame;
        _store.BeginFrame();
        _store.Locate(*shared);
    }
    _store.BeginFrame();
    EXPECT_TRUE(large->IsPacked() && small->IsPacked());
    EXPECT_FALSE(shared->IsPacked());
    EXPECT_EQ(_device.sizes.size(), 1u) << "the large picture's texture is freed, the atlas kept";

    // A place in the atlas still holds; a picture that had a texture of its own is decoded and placed again.
    EXPECT_EQ(_store.Locate(*small).texture, inAtlas.texture);
    EXPECT_TRUE(small->IsPacked());
    const TexturePlace again = _store.Locate(*large);
    EXPECT_EQ(_device.sizes.at(again.texture), Vec2i(700, 700));
}

// A picture readied unseen for a screen to come outlasts the screen that readied it, as a battle's fever readied under
// its loading screen does once that screen is left: it keeps its pixels and its texture until the next scene goes.
TEST_F(TextureStoreTest, APictureLastDrawnUnseenKeepsItsPixelsAndTextureUntilTheNextSceneGoes) {
    LoadScene("Loading");
    const auto packed = [](Vec2i size) { return Texture::FromPng(Bitmap(size, Pixel{1, 2, 3, 255}).ToPng(), size); };
    const std::shared_ptr<Texture> large = packed({700, 700}), small = packed({100, 100});
    _store.BeginFrame();
    Readying::SetDrawingUnseen(true);
    const TextureId largeTexture = _store.Locate(*large).texture;
    _store.Locate(*small);
    Readying::SetDrawingUnseen(false);
    const auto sceneGoes = [&](const char* name) {
        LoadScene(name);
        for (int frame = 0; frame <= TextureStore::FramesToKeepAfterAScene; ++frame) {
            _store.BeginFrame();
        }
    };

    sceneGoes("Battle");
    EXPECT_FALSE(small->IsPacked()) << "its pixels are kept";
    EXPECT_TRUE(_device.sizes.contains(largeTexture)) << "its texture is kept";
    sceneGoes("Result");
    EXPECT_TRUE(small->IsPacked());
    EXPECT_FALSE(_device.sizes.contains(largeTexture));
}

// On a device that keeps its pixels, a picture readied for the screen to come and not drawn since its scene went takes
// back its pixels from the device when the atlas starts afresh, as the pictures of the screens of the moment do, rather
// than being decoded again where it is first shown.
TEST_F(TextureStoreTest, APictureReadiedUnseenIsTakenAlongIntoAFreshAtlas) {
    _device.keeps = true;
    LoadScene("Loading");
    const std::shared_ptr<Texture> readied = Packed(Gradient({90, 70}));
    _store.BeginFrame();
    Readying::SetDrawingUnseen(true);
    _store.Locate(*readied);
    Readying::SetDrawingUnseen(false);
    ASSERT_TRUE(readied->IsPacked()) << "given back once placed whole";
    LoadScene("Battle");
    for (int frame = 0; frame < 60; ++frame) {
        _store.BeginFrame();
    }
    EXPECT_LT(Draw(0, 3), 3);
    _device.uploads.clear();
    _store.BeginFrame();
    EXPECT_EQ(_store.AtlasSize(), Vec2i(1024)) << "started afresh at its size";
    EXPECT_FALSE(readied->IsPacked()) << "its pixels taken back from the device, to be placed where it is drawn";
    EXPECT_EQ(_store.Locate(*readied).texture, AtlasTexture());
    EXPECT_TRUE(readied->IsPacked());
}

TEST_F(TextureStoreTest, APictureWhoseAtlasWasStartedAfreshStillGivesBackItsPixelsOnceItsSceneHasGone) {
    LoadScene("Before");
    const auto early = Texture::FromPng(Bitmap({100, 100}, Pixel{1, 2, 3, 255}).ToPng(), {100, 100});
    _store.BeginFrame();
    _store.Locate(*early);
    // Pictures drawn long after fill the atlas, which starts afresh at its size without the early one.
    EXPECT_EQ(Draw(0, 2), 2);
    for (int frame = 0; frame < 60; ++frame) {
        _store.BeginFrame();
    }
    EXPECT_EQ(Draw(2, 4), 0);
    _device.uploads.clear();
    EXPECT_EQ(Draw(2, 4), 2);
    ASSERT_FALSE(early->IsPacked());

    LoadScene("After");
    for (int frame = 0; frame <= TextureStore::FramesToKeepAfterAScene; ++frame) {
        _store.BeginFrame();
    }
    EXPECT_TRUE(early->IsPacked()) << "its pixels are given back though it lost its place";
    const TexturePlace again = _store.Locate(*early);
    EXPECT_EQ(again.texture, AtlasTexture());
    EXPECT_EQ(early->Pixels().At(0, 0).b, 3);
}

// A picture drawn reduced keeps its whole pixels while its sizes change, and then the pixels of its largest reduced
// size alone: the smaller sizes and the atlas's next start are made from those, alike to the pixel, without decoding
// it.
TEST_F(TextureStoreTest, APictureDrawnOnlyReducedKeepsItsLargestReducedSizeInPlaceOfItsWholePixels) {
    Bitmap gradient({400, 300});
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            gradient.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), 255};
        }
    }
    const std::shared_ptr<Texture> reduced = Texture::FromPng(gradient.ToPng(), gradient.Size());
    const std::shared_ptr<Texture> whole =
        Texture::FromPng(Bitmap({100, 100}, Pixel{1, 2, 3, 255}).ToPng(), {100, 100});
    const auto draw = [&](std::optional<float> texelsPerPixel) {
        _store.BeginFrame();
        _store.Locate(*whole);
        return texelsPerPixel ? _store.Locate(*reduced, *texelsPerPixel) : TexturePlace();
    };
    const auto halved = [&](int times) {
        Bitmap pixels = gradient;
        for (int step = 0; step < times; ++step) {
            pixels = pixels.Halved();
        }
        return pixels.Extruded();
    };
    const auto sentLast = [&](const Bitmap& expected) {
        return !_device.uploaded.empty() && _device.uploaded.back().Size() == expected.Size() &&
               std::ranges::equal(_device.uploaded.back().Pixels(), expected.Pixels());
    };

    LoadScene("Before");

    // A quarter for ten frames, then a half: each new size comes from the whole pixels, which stay until the sizes
    // have settled.
    for (int frame = 0; frame < 10 + TextureStore::FramesToKeepWholePixels; ++frame) {
        draw(frame < 10 ? 8 : 4);
        ASSERT_FALSE(reduced->IsPacked()) << "given back too soon, at frame " << frame;
    }
    draw(4);
    EXPECT_TRUE(reduced->IsPacked()) << "drawn at half the size, it keeps that size alone";
    TextureHoldings held = _store.Holdings();
    EXPECT_EQ(std::tuple(held.reducedCopies, held.reducedCopyBytes), std::tuple(1, int64_t{200 * 150 * 4}));
    EXPECT_EQ(held.decoded, 1) << "the whole picture alone";

    // The atlas starts afresh: both sizes come back from the copy kept.
    for (int frame = 0; frame < 60; ++frame) {
        draw(std::nullopt);
    }
    EXPECT_LT(Draw(0, 3), 3) << "the atlas runs full";
    _device.uploads.clear();
    draw(std::nullopt);
    _device.uploaded.clear();
    draw(4);
    EXPECT_TRUE(sentLast(halved(1)));
    draw(8);
    EXPECT_TRUE(sentLast(halved(2)));
    EXPECT_TRUE(reduced->IsPacked()) << "not decoded again";

    // A larger size is decoded again, and drawn whole from its whole pixels rather than blown up from the copy; once a
    // scene has gone without it, the copy goes too.
    _device.uploaded.clear();
    draw(1);
    EXPECT_FALSE(reduced->IsPacked());
    EXPECT_TRUE(sentLast(gradient.Extruded())) << "the whole picture, not its reduced copy";
    LoadScene("After");
    for (int frame = 0; frame <= TextureStore::FramesToKeepAfterAScene; ++frame) {
        draw(std::nullopt);
    }
    held = _store.Holdings();
    EXPECT_TRUE(reduced->IsPacked());
    EXPECT_EQ(held.reducedCopies, 0);
}

TEST_F(TextureStoreTest, APictureDrawnWholeOnItsOwnTextureIsDecodedAgainForASmallerCopy) {
    _store.BeginFrame();
    const Vec2i size{700, 700};
    const std::shared_ptr<Texture> large = Texture::FromPng(Bitmap(size, Pixel{10, 20, 30, 255}).ToPng(), size);
    const TexturePlace whole = _store.Locate(*large);
    EXPECT_EQ(_device.sizes.at(whole.texture), size);
    EXPECT_TRUE(large->IsPacked());
    EXPECT_EQ(_store.Locate(*large).texture, whole.texture) << "drawn again whole, nothing is decoded";
    EXPECT_TRUE(large->IsPacked());

    const TexturePlace halved = _store.Locate(*large, 2.5F);
    EXPECT_EQ(halved.texture, AtlasTexture()) << "its copy of half the size fits the atlas";
    EXPECT_FALSE(large->IsPacked()) << "a smaller copy keeps the pixels that the next size is halved from";
}

// On a device that keeps what it is sent, a picture placed whole gives back its decoded pixels at once: a smaller size
// is halved from the device's copy, and a fresh atlas, at its size or larger, takes both sizes along read back from the
// old one, alike to the pixel and without decoding the picture again. A picture of the screen that the last frame did
// not draw takes its pixels back from the device instead, to be placed from them where it is drawn next.
TEST_F(TextureStoreTest, OnADeviceThatKeepsItsPixelsAPlacedPictureIsReadBackRatherThanKept) {
    _device.keeps = true;
    const Bitmap gradient = Gradient({90, 70}), other = Gradient({30, 20});
    const std::shared_ptr<Texture> picture = Packed(gradient), earlier = Packed(other);
    const Bitmap whole = gradient.Extruded(), half = gradient.Halved().Extruded();
    const auto sent = [&](const Bitmap& expected) {
        return std::ranges::any_of(_device.uploaded, [&](const Bitmap& upload) { return Same(upload, expected); });
    };
    const auto placedInAtlas = [&](const char* when) {
        for (const float texelsPerPixel : {1.0F, 2.5F}) {
            const TexturePlace place = _store.Locate(*picture, texelsPerPixel);
            EXPECT_EQ(place.texture, AtlasTexture()) << when;
            EXPECT_TRUE(place.opaque) << when;
        }
        EXPECT_TRUE(picture->IsPacked()) << when << ": not decoded again";
    };

    _store.BeginFrame();
    _store.Locate(*earlier);
    _store.Locate(*picture);
    EXPECT_TRUE(picture->IsPacked() && earlier->IsPacked()) << "given back once placed whole";
    EXPECT_EQ(_store.Holdings().decoded, 0);
    _device.uploaded.clear();
    placedInAtlas("the smaller size");
    EXPECT_TRUE(sent(half)) << "halved from what the device holds";

    // Long after, pictures that do not fit leave the atlas full, and it starts afresh at its size.
    for (int frame = 0; frame < 60; ++frame) {
        _store.BeginFrame();
    }
    EXPECT_LT(Draw(0, 3), 3);
    placedInAtlas("in the frame before the fresh start");
    _device.uploads.clear();
    _device.uploaded.clear();
    _store.BeginFrame();
    EXPECT_EQ(_store.AtlasSize(), Vec2i(1024));
    EXPECT_TRUE(sent(whole) && sent(half)) << "taken along into the fresh atlas";
    EXPECT_FALSE(sent(other.Extruded()));
    placedInAtlas("after a fresh start at its size");
    ASSERT_FALSE(earlier->IsPacked()) << "its pixels taken back from the device";
    EXPECT_TRUE(Same(earlier->Pixels(), other));
    _store.Locate(*earlier);
    EXPECT_TRUE(sent(other.Extruded()));
    EXPECT_TRUE(earlier->IsPacked());

    // At once full again, it grows, and what it holds stays where it lay; a device that cannot copy between its
    // textures takes it along as a fresh start does.
    for (const bool copies : {true, false}) {
        _device.copies = copies;
        EXPECT_LT(Draw(0, copies ? 3 : 7), copies ? 3 : 7);
        placedInAtlas("in the frame before it grows");
        _device.uploaded.clear();
        _store.BeginFrame();
        EXPECT_EQ(_store.AtlasSize(), copies ? Vec2i(2048, 1024) : Vec2i(2048));
        EXPECT_EQ(sent(whole) && sent(half), !copies);
        _device.uploaded.clear();
        placedInAtlas("after growing");
        EXPECT_TRUE(_device.uploaded.empty()) << "nothing placed again";
    }
}

// A picture held decoded until shown is placed whole beforehand where the device keeps its pixels and the atlas has
// room to spare; it then gives its pixels back, and a smaller size is halved from the device's copy. It never grows
// the atlas, and elsewhere nothing changes.
TEST_F(TextureStoreTest, APictureReadiedToBeHeldOnTheDeviceGivesBackItsPixelsOnlyWhereTheAtlasHasRoom) {
    const Bitmap gradient = Gradient({90, 70});
    const auto decoded = [](const Bitmap& pixels) {
        std::shared_ptr<Texture> picture = Packed(pixels);
        static_cast<void>(picture->Pixels());
        return picture;
    };
    _store.BeginFrame();
    const std::shared_ptr<Texture> first = decoded(gradient);
    _store.Locate(*first);
    const std::shared_ptr<Texture> kept = decoded(gradient);
    EXPECT_FALSE(_store.PlaceReadied(*kept)) << "a device that keeps no pixels";
    EXPECT_TRUE(kept->IsDecoded());

    _device.keeps = true;
    const std::shared_ptr<Texture> packed = Packed(gradient), large = decoded(Gradient({700, 20}));
    _device.uploaded.clear();
    EXPECT_FALSE(_store.PlaceReadied(*packed)) << "still packed";
    EXPECT_FALSE(_store.PlaceReadied(*large)) << "too large for the atlas";
    EXPECT_TRUE(packed->IsPacked() && large->IsDecoded());
    EXPECT_TRUE(_device.uploaded.empty());

    ASSERT_TRUE(_store.PlaceReadied(*kept));
    EXPECT_TRUE(kept->IsPacked()) << "given back once the device holds it";
    EXPECT_TRUE(Same(_device.uploaded.back(), gradient.Extruded()));
    const TexturePlace reduced = _store.Locate(*kept, 2.5F);
    EXPECT_EQ(reduced.texture, AtlasTexture());
    EXPECT_TRUE(Same(_device.uploaded.back(), gradient.Halved().Extruded())) << "halved from what the device holds";
    EXPECT_TRUE(kept->IsPacked()) << "not decoded again";

    // Readied pictures leave half the atlas to the screens.
    const Vec2i atlas = _store.AtlasSize();
    std::vector<std::shared_ptr<Texture>> readied;
    for (int count = 0; count < 40; ++count) {
        readied.push_back(decoded(Gradient({250, 250})));
    }
    const auto held =
        std::ranges::count_if(readied, [&](const auto& picture) { return _store.PlaceReadied(*picture); });
    EXPECT_GT(held, 0);
    EXPECT_LT(held, 40);
    EXPECT_LE(held * 252 * 252, atlas.x * atlas.y / 2);
    EXPECT_EQ(_store.AtlasSize(), atlas) << "never grown";
    EXPECT_TRUE(readied.back()->IsDecoded()) << "left as it was";
    _store.BeginFrame();
    EXPECT_EQ(_store.AtlasSize(), atlas) << "nor run full";
}

// The pictures to place are taken a share at a time, at least one, in their order; those gone meanwhile are skipped.
TEST_F(TextureStoreTest, PicturesToPlaceAreTakenAShareAtATime) {
    std::vector<std::shared_ptr<const Texture>> pictures;
    for (const int side : {100, 100, 300, 10}) {
        pictures.push_back(Texture::Create(Bitmap({side, side})));
    }
    Readying::Place(pictures);
    pictures[1].reset();
    std::vector<std::shared_ptr<const Texture>> taken = Readying::TakePicturesToPlace(15000);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], pictures[0]);
    EXPECT_EQ(taken[1], pictures[2]);
    taken = Readying::TakePicturesToPlace(1);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0], pictures[3]);
    EXPECT_TRUE(Readying::TakePicturesToPlace(1 << 20).empty());
}

// An atlas that grows copies what it holds into the larger one, texel for texel, and every place in it still shows
// its picture; what went alone while it was full comes into the room gained.
TEST_F(TextureStoreTest, AnAtlasThatGrowsKeepsWhatItHoldsWhereItLay) {
    _device.keeps = true;
    const Bitmap gradient = Gradient({100, 80});
    const std::shared_ptr<Texture> kept = Packed(gradient);
    const auto atlasHolds = [&](const TexturePlace& place, Vec2i size, const Bitmap& pixels) {
        const Vec2 atlas = _store.AtlasSize();
        const Vec2i origin(static_cast<int>(std::lround(place.offset.x * atlas.x)),
                           static_cast<int>(std::lround(place.offset.y * atlas.y)) - size.y);
        EXPECT_NEAR(place.extent.x * atlas.x, static_cast<float>(size.x), 1e-3f);
        EXPECT_NEAR(place.extent.y * atlas.y, -static_cast<float>(size.y), 1e-3f);
        return place.texture == AtlasTexture() && Same(*_device.ReadTexture(place.texture, {origin, size}), pixels);
    };
    _store.BeginFrame();
    const TexturePlace before = _store.Locate(*kept);
    ASSERT_TRUE(atlasHolds(before, gradient.Size(), gradient));
    EXPECT_EQ(Draw(0, 3), 2) << "the third goes alone";

    for (const Vec2i& size : {Vec2i(2048, 1024), Vec2i(2048)}) {
        _device.uploaded.clear();
        const int inAtlas = Draw(0, size.y == 1024 ? 7 : 13);
        EXPECT_EQ(_store.AtlasSize(), size);
        EXPECT_EQ(inAtlas, size.y == 1024 ? 6 : 12) << "the room gained is filled";
        const TexturePlace after = _store.Locate(*kept);
        EXPECT_TRUE(atlasHolds(after, gradient.Size(), gradient)) << size.x << " x " << size.y;
        EXPECT_EQ(after.offset * Vec2(size), before.offset * Vec2(1024)) << "at the same texels";
        EXPECT_EQ(_device.uploaded.size(), size.y == 1024 ? 5u : 7u) << "only the pictures new to the atlas are sent";
        EXPECT_TRUE(kept->IsPacked()) << "not decoded again";
    }
}

// On such a device, a picture drawn only reduced lets go of both its whole pixels and its reduced copy once its sizes
// have settled: a smaller size is halved from the device's copy, and only a larger one is decoded again. One drawn
// whole alone is halved from its own texture.
TEST_F(TextureStoreTest, OnADeviceThatKeepsItsPixelsASettledReducedPictureKeepsNoCopy) {
    _device.keeps = true;
    const Bitmap gradient = Gradient({400, 300});
    const std::shared_ptr<Texture> reduced = Packed(gradient);
    for (int frame = 0; frame <= TextureStore::FramesToKeepWholePixels; ++frame) {
        _store.BeginFrame();
        _store.Locate(*reduced, 5);
        ASSERT_EQ(reduced->IsPacked(), frame == TextureStore::FramesToKeepWholePixels) << "at frame " << frame;
    }
    TextureHoldings held = _store.Holdings();
    EXPECT_EQ(std::tuple(held.decoded, held.reducedCopies), std::tuple(0, 0));

    _device.uploaded.clear();
    _store.Locate(*reduced, 10);
    ASSERT_EQ(_device.uploaded.size(), 1u);
    EXPECT_TRUE(Same(_device.uploaded.back(), gradient.Halved().Halved().Halved().Extruded()));
    EXPECT_TRUE(reduced->IsPacked());

    _store.Locate(*reduced, 2.5F);
    EXPECT_TRUE(Same(_device.uploaded.back(), gradient.Halved().Extruded()));
    EXPECT_FALSE(reduced->IsPacked()) << "a larger size is decoded again";

    const Bitmap large = Gradient({700, 700});
    const std::shared_ptr<Texture> alone = Packed(large);
    EXPECT_NE(_store.Locate(*alone).texture, AtlasTexture());
    EXPECT_EQ(_store.Locate(*alone, 2.5F).texture, AtlasTexture());
    EXPECT_TRUE(Same(_device.uploaded.back(), large.Halved().Extruded()));
    EXPECT_TRUE(alone->IsPacked());
}

TEST_F(TextureStoreTest, ItsHoldingsCountTheDecodedPixelsAndTheTexturesOfTheirOwn) {
    const auto packed = [](Vec2i size) { return Texture::FromPng(Bitmap(size, Pixel{1, 2, 3, 255}).ToPng(), size); };
    const std::shared_ptr<Texture> small = packed({100, 100}), reduced = packed({400, 400}), large = packed({700, 700});
    EXPECT_EQ(_store.Holdings().known, 0);
    _store.BeginFrame();
    _store.Locate(*small);
    _store.Locate(*reduced, 8);
    _store.Locate(*large);

    const TextureHoldings held = _store.Holdings();
    EXPECT_EQ(held.known, 3);
    // The large picture lies whole on a texture of its own, which holds its pixels in its stead.
    EXPECT_EQ(std::tuple(held.decoded, held.decodedBytes), std::tuple(2, int64_t{(100 * 100 + 400 * 400) * 4}));
    EXPECT_EQ(std::tuple(held.drawnOnlyReduced, held.drawnOnlyReducedBytes), std::tuple(1, int64_t{400 * 400 * 4}));
    EXPECT_EQ(std::tuple(held.reducedCopies, held.reducedCopyBytes), std::tuple(1, int64_t{100 * 100 * 4}));
    EXPECT_TRUE(held.pictures.empty()) << "listed only when asked";

    // Listed, the largest decoded picture comes first.
    small->SetAssetName("Small");
    reduced->SetAssetName("Reduced");
    _store.BeginFrame();
    const TextureHoldings listed = _store.Holdings(true);
    ASSERT_EQ(listed.pictures.size(), 2u);
    const TextureHoldings::Picture& first = listed.pictures[0];
    EXPECT_EQ(std::tuple(first.name, first.bytes, first.framesSinceDrawn, first.drawnOnlyReduced, first.inAtlas),
              std::tuple("Reduced", int64_t{400 * 400 * 4}, 1, true, true));
    EXPECT_EQ(listed.pictures[1].name, "Small");
    EXPECT_EQ(std::tuple(held.ownTextures, held.ownTextureBytes), std::tuple(1, int64_t{700 * 700 * 4}));
    EXPECT_EQ(held.atlas, _store.AtlasSize());
}

// Beneath a cover that hides the whole screen, a picture drawn for the first time is decoded on the threads and left
// out of that frame; once decoded, or as soon as the cover lets anything through, it is placed at once.
TEST_F(TextureStoreTest, BeneathAWholeCoverAPictureIsDecodedOffTheFrameThatFirstDrawsIt) {
    const Ref<Node> node = Node::Create("Cover");
    node->AddComponent<Image>();
    const Ref<ScreenFade> cover = node->AddComponent<ScreenFade>();
    const auto packed = [] { return Texture::FromPng(Bitmap({64, 64}, Pixel{1, 2, 3, 255}).ToPng(), {64, 64}); };
    const std::shared_ptr<Texture> beneath = packed(), shown = packed(), always = packed();

    cover->SetRange(1);
    _store.BeginFrame();
    EXPECT_FALSE(_store.LocateShown(*beneath)) << "left out while the screen is hidden";
    EXPECT_TRUE(beneath->IsPacked()) << "and not decoded on the game's thread";
    EXPECT_NE(_store.Locate(*always).texture, NoTexture) << "what must be placed still is";
    ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(10)));
    _store.BeginFrame();
    EXPECT_TRUE(beneath->IsDecoded());
    EXPECT_TRUE(_store.LocateShown(*beneath)) << "placed once decoded";

    for (const float range : {0.99f, 0.0f}) {
        cover->SetRange(range);
        EXPECT_FALSE(DecodeThreads::IsScreenHidden()) << range;
    }
    cover->SetRange(1);
    node->SetActive(false);
    EXPECT_FALSE(DecodeThreads::IsScreenHidden()) << "a cover that is not shown hides nothing";
    _store.BeginFrame();
    EXPECT_TRUE(_store.LocateShown(*shown)) << "a shown screen decodes what it draws at once";
    EXPECT_FALSE(shown->IsPacked());
}

// A frame first gathers what it draws: the pictures still to be decoded all go to the threads at once and are left
// out, and the frame, drawn again, places every one of them. Beneath a whole cover they stay out, with no second pass.
TEST_F(TextureStoreTest, AFrameHandsItsNewPicturesToTheThreadsTogetherAndStillShowsThemAll) {
    const auto packed = [] { return Texture::FromPng(Bitmap({64, 64}, Pixel{1, 2, 3, 255}).ToPng(), {64, 64}); };
    const std::shared_ptr<Texture> decoded = Texture::Create(Bitmap({8, 8}));
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int index = 0; index < 4; ++index) {
        pictures.push_back(packed());
    }

    _store.BeginFrame();
    _store.BeginGathering();
    EXPECT_TRUE(_store.LocateShown(*decoded)) << "what needs no decoding is placed in the first pass";
    for (const std::shared_ptr<Texture>& picture : pictures) {
        EXPECT_FALSE(_store.LocateShown(*picture));
    }
    EXPECT_TRUE(_store.EndGathering()) << "the frame is to be drawn again";
    for (const std::shared_ptr<Texture>& picture : pictures) {
        const std::optional<TexturePlace> place = _store.LocateShown(*picture);
        ASSERT_TRUE(place) << "each comes in the same frame";
        EXPECT_NE(place->texture, NoTexture);
        EXPECT_TRUE(picture->IsDecoded());
    }
    _store.BeginFrame();
    _store.BeginGathering();
    EXPECT_TRUE(_store.LocateShown(*pictures[0]));
    EXPECT_FALSE(_store.EndGathering()) << "a frame with nothing new is drawn once";

    const Ref<Node> node = Node::Create("Cover");
    node->AddComponent<Image>();
    node->AddComponent<ScreenFade>()->SetRange(1);
    const std::shared_ptr<Texture> beneath = packed();
    _store.BeginFrame();
    _store.BeginGathering();
    EXPECT_FALSE(_store.LocateShown(*beneath));
    EXPECT_FALSE(_store.EndGathering()) << "what a cover hides waits for a later frame";
    ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(10)));
}

} // namespace
} // namespace Engine
