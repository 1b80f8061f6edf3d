#include "engine/core/MainThread.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/DecodeThreads.h"
#include "engine/render/Material.h"
#include "engine/render/Readying.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMeshCombiner.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ScenesGone.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

#include <map>

namespace Engine {
namespace {

constexpr Rect Whole = Sprite::WholeTexture;
constexpr Vec2 Middle(375, 667);

/// An overlay that draws whatever the test says, in screen pixels.
class Sketch final : public Renderer {
public:
    Action<DrawList&> draw;

    void Draw(DrawList& list) override { draw(list); }
    bool IsOverlay() const override { return true; }
};

/// Red above blue.
std::shared_ptr<Texture> TwoTone(int side = 8) {
    Bitmap pixels(Vec2i(side), Pixel::From(Color::Blue));
    std::ranges::fill(pixels.Pixels().first(side * side / 2), Pixel::From(Color::Red));
    return Texture::Create(std::move(pixels));
}

class DrawingTest : public Testing::EngineTest {
protected:
    void Show(Action<DrawList&> draw) {
        const Ref<Sketch> sketch = Spawn<Sketch>();
        sketch->draw = std::move(draw);
        Shoot();
    }

    void Shoot() { _picture = _host.Capture(); }

    /// Large outlined words in a box across the screen, `top` pixels down.
    static void Lay(TextLayout& layout, std::string_view words, float top, float size = 120) {
        layout.Set(words, {.size = size, .outline = 8, .outlineColor = Color::Blue});
        layout.SetBox({0, top, 750, 300});
    }

    /// "RRGGBB" at a point of the screen.
    std::string At(Vec2i point) const {
        const Pixel pixel = _picture.At(point.x, _picture.Size().y - 1 - point.y);
        return fmt::format("{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
    }

    static Ref<Camera> MakeCamera(float depth = 0) {
        const Ref<Camera> camera = Spawn<Camera>();
        camera->Owner().SetPosition({0, 0, -10});
        camera->SetDepth(depth);
        return camera;
    }

    static Ref<SpriteRenderer> MakeSquare(Color color, const Ref<Node>& parent = nullptr) {
        const Ref<SpriteRenderer> square = Spawn<SpriteRenderer>();
        square->Owner().SetParent(parent);
        square->SetSize({2, 2});
        square->SetColor(color);
        return square;
    }

    HeadlessHost _host;
    Bitmap _picture;
};

TEST_F(DrawingTest, PicturesStandUprightInTheAtlasAloneReducedAndAfterAChange) {
    const auto changing = TwoTone();
    const std::vector textures = {TwoTone(), TwoTone(1000), changing};
    Show([&](DrawList& list) {
        for (int index = 0; index < 3; ++index) {
            list.AddQuad(textures[index].get(), {index * 200.0f, 0, 100, 100}, Whole, Color::White);
        }
        list.AddQuad(textures[1].get(), {0, 200, 750, 750}, Whole, Color::White);
    });
    for (const int x : {0, 99, 250, 450}) {
        EXPECT_EQ(At({x, 99}) + At({x, 0}), "FF00000000FF") << x;
    }
    EXPECT_EQ(At({9, 900}) + At({9, 210}), "FF00000000FF");

    for (const Color color : {Color::Green, Color::White}) {
        changing->SetPixels(Bitmap({8, 8}, Pixel::From(color)));
        Shoot();
        EXPECT_EQ(At({450, 90}), color.ToHex(false));
    }
}

// A picture that came as a file gives back its pixels once the device holds them, where the host draws every frame;
// drawn smaller, and after the atlas has grown, it shows the same, read back from the device, as a picture that keeps
// its pixels.
TEST_F(DrawingTest, PicturesReadBackFromTheDeviceShowAsTheyCame) {
    Bitmap pixels(Vec2i(64));
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            pixels.At(x, y) = {static_cast<uint8_t>(4 * x), static_cast<uint8_t>(4 * y), static_cast<uint8_t>(x ^ y),
                               255};
        }
    }
    const std::shared_ptr<Texture> packed = Texture::FromPng(pixels.ToPng(), pixels.Size());
    const std::shared_ptr<Texture> kept = Texture::Create(pixels);
    std::vector<std::shared_ptr<Texture>> filling;
    float side = 0;
    const Ref<Sketch> sketch = Spawn<Sketch>();
    sketch->draw = [&](DrawList& list) {
        for (const auto& texture : filling) {
            list.AddQuad(texture.get(), {200, 200, 500, 400}, Whole, Color::White);
        }
        list.AddQuad(packed.get(), {0, 0, side, side}, Whole, Color::White);
        list.AddQuad(kept.get(), {100, 0, side, side}, Whole, Color::White);
    };
    // What the kept picture showed when it was first placed, at each size: the same, later, is what it holds.
    std::map<float, std::vector<std::string>> shownFirst;
    const auto shows = [&](const char* when) {
        for (const float drawn : {64.0F, 16.0F}) {
            side = drawn;
            Shoot();
            int differ = 0;
            std::vector<std::string> shown;
            for (int y = 0; y < static_cast<int>(drawn); ++y) {
                for (int x = 0; x < static_cast<int>(drawn); ++x) {
                    differ += At({x, y}) != At({100 + x, y});
                    shown.push_back(At({100 + x, y}));
                }
            }
            EXPECT_EQ(differ, 0) << when << ", " << drawn;
            EXPECT_EQ(shown, shownFirst.try_emplace(drawn, shown).first->second) << when << ", " << drawn;
            EXPECT_TRUE(packed->IsPacked()) << when << ", " << drawn;
        }
    };
    // A host that only takes pictures leaves the pixels to the measuring, which draws more often; one that draws
    // every frame, as a window, lets go of them.
    side = 64;
    Shoot();
    EXPECT_FALSE(packed->IsPacked()) << "kept while the host only takes pictures";
    _host.Draw();
    shows("first placed");
    for (int index = 0; index < 5; ++index) {
        filling.push_back(Texture::Create(Bitmap({500, 400})));
    }
    Shoot();
    Shoot();
    EXPECT_EQ(_host.Holdings()->atlas, Vec2i(2048, 1024)) << "the atlas ran full and grew";
    filling.clear();
    shows("after the atlas grew");
}

// A window's frame places what the game hands it to hold on the device, unseen, and the picture's pixels go back;
// drawn later, reduced, it is halved from the device's copy and shows as it came.
TEST_F(DrawingTest, APictureHandedToTheDeviceIsHeldThereAndShowsAsItCame) {
    Bitmap pixels(Vec2i(64));
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            pixels.At(x, y) = {static_cast<uint8_t>(4 * x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), 255};
        }
    }
    const std::shared_ptr<Texture> readied = Texture::FromPng(pixels.ToPng(), pixels.Size());
    const std::shared_ptr<Texture> kept = Texture::Create(pixels);
    bool shown = false;
    const Ref<Sketch> sketch = Spawn<Sketch>();
    sketch->draw = [&](DrawList& list) {
        list.AddQuad(kept.get(), {100, 0, 16, 16}, Whole, Color::White);
        if (shown) {
            list.AddQuad(readied.get(), {0, 0, 16, 16}, Whole, Color::White);
        }
    };
    _host.Draw();
    static_cast<void>(readied->Pixels());
    Readying::Place({readied});
    _host.Draw();
    EXPECT_TRUE(readied->IsPacked()) << "held by the device alone";
    shown = true;
    Shoot();
    EXPECT_TRUE(readied->IsPacked()) << "not decoded again";
    int differ = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            differ += At({x, y}) != At({100 + x, y});
        }
    }
    EXPECT_EQ(differ, 0);
}

TEST_F(DrawingTest, SlicedBordersKeepTheirSizeAndGiveWayInASmallRectangle) {
    const auto sprite = Sprite::Create(TwoTone(40), {.size = {40, 40}, .border = {0, 30, 0, 4}});
    Show([&](DrawList& list) {
        list.AddSlicedSprite(*sprite, {0, 0, 50, 400}, Color::White);
        list.AddSlicedSprite(*sprite, {100, 0, 50, 17}, Color::White);
    });
    EXPECT_EQ(At({25, 18}) + At({25, 22}), "0000FFFF0000");
    EXPECT_EQ(At({125, 8}) + At({125, 12}) + At({125, 18}), "0000FFFF0000000000");
}

TEST_F(DrawingTest, ClipsAndMasksNestAndEnd) {
    Show([](DrawList& list) {
        const auto mask = [&](const Rect& shape) {
            list.BeginMask();
            list.AddQuad(nullptr, shape, Whole, Color::White);
            list.EndMask();
        };
        const auto stripe = [&](float y) { list.AddQuad(nullptr, {0, y, 500, 10}, Whole, Color::Red); };
        list.PushClip({0, 0, 400, 100});
        mask({100, 0, 400, 100});
        mask({0, 0, 200, 100});
        stripe(0);
        list.PopMask();
        mask({300, 0, 200, 100});
        stripe(10);
        list.PopMask();
        stripe(20);
        list.PopMask();
        EXPECT_FALSE(list.IsVisible({410, 0, 50, 50}));
        list.PopClip();
        stripe(30);
    });
    std::string seen;
    for (int y = 5; y < 40; y += 10) {
        for (int x = 50; x < 500; x += 100) {
            seen += At({x, y}) == "FF0000" ? '#' : '.';
        }
        seen += ' ';
    }
    EXPECT_EQ(seen, ".#... ...#. .###. ##### ");
}

TEST_F(DrawingTest, ShadersDoWhatTheirParametersSay) {
    struct Case {
        const char* shader;
        std::map<std::string, float> floats;
        const char* lowerThenUpper;
    };
    // Red is drawn over blue.
    const Case cases[] = {
        {"Additive", {}, "FF00FF FF00FF"},
        {"UI/DefaultHSV", {{"_HueShift", 120}}, "00FF00 00FF00"},
        {"UI/DefaultHSV", {{"_Sat", 0}, {"_Val", 2}}, "989898 989898"},
        {"UI/CutoutFade", {{"_Blend", 0}}, "FF0000 FF0000"},
        {"UI/CutoutFade", {{"_Blend", 0.5f}}, "0000FF FF0000"},
        {"UI/CutoutFade", {{"_Blend", 1}}, "0000FF 0000FF"},
        {"UI/SquareMask", {{"_PosX", 0.5f}, {"_PosY", 0.8f}, {"_SizeX", 0.2f}, {"_SizeY", 0.2f}}, "FF0000 0000FF"},
        {"UI/Curtain", {{"_time", 0}}, "0000FF 0000FF"},
        {"UI/Curtain", {{"_time", 1}}, "FF0000 FF0000"},
        {"UI/DefaultStencil", {{"_Stencil", 1}}, "0000FF 0000FF"},
    };
    Show([&](DrawList& list) {
        list.AddQuad(nullptr, {0, 0, 750, 100}, Whole, Color::Blue);
        for (float x = 0; const Case& sample : cases) {
            const auto material = Material::Create(sample.shader);
            material->SetTexture("_Texture2", TwoTone());
            for (const auto& [name, value] : sample.floats) {
                material->SetFloat(name, value);
            }
            list.SetMaterial(material.get());
            list.AddQuad(nullptr, {std::exchange(x, x + 50), 0, 50, 100}, Whole, Color::Red);
        }
    });
    for (int x = 25; const Case& sample : cases) {
        EXPECT_EQ(At({x, 20}) + " " + At({x, 80}), sample.lowerThenUpper) << sample.shader;
        x += 50;
    }
}

TEST_F(DrawingTest, RenderersSortByLayerOrderDistanceAndGroup) {
    SortingLayers::SetOrder({"Back", "Default"});
    const Ref<Camera> camera = MakeCamera();
    const auto near = MakeSquare(Color::White);
    const auto far = MakeSquare(Color::White);
    far->Owner().SetPosition({0, 0, 5});
    const auto back = MakeSquare(Color::White);
    back->SetSortingLayer("Back");
    back->SetSortingOrder(99);
    const auto top = MakeSquare(Color::White);
    top->SetSortingOrder(2);
    const Ref<SortingGroup> group = Spawn<SortingGroup>();
    group->SetSortingOrder(1);
    const auto high = MakeSquare(Color::White, group->Owner());
    high->SetSortingOrder(50);
    const auto low = MakeSquare(Color::White, group->Owner());
    low->SetSortingLayer("Back");
    MakeSquare(Color::White)->SetEnabled(false);

    std::vector<Renderer*> order;
    Renderer::CollectInDrawOrder(camera.Get(), order);
    EXPECT_THAT(order, testing::ElementsAre(back.Get(), far.Get(), near.Get(), low.Get(), high.Get(), top.Get()));
}

TEST_F(DrawingTest, CombinedSpritesSortAsOneAndTakeOneTint) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<SpriteMeshCombiner> model = Spawn<SpriteMeshCombiner>();
    model->SetSortingOrder(5);
    const auto arm = MakeSquare(Color::White, model->Owner());
    arm->SetSortingOrder(-20);
    const auto hidden = MakeSquare(Color::White, model->Owner());
    hidden->Owner().SetActive(false);
    const auto top = MakeSquare(Color::White);
    top->SetSortingOrder(1);
    model->CollectMeshes();
    EXPECT_EQ(model->Meshes().size(), 2u) << "inactive parts are gathered too";

    std::vector<Renderer*> order;
    Renderer::CollectInDrawOrder(camera.Get(), order);
    EXPECT_THAT(order, testing::ElementsAre(top.Get(), arm.Get())) << "the model sorts by its own order";
    model->SetTint(Color::Red);
    EXPECT_EQ(hidden->Tint(), Color::Red);
}

TEST_F(DrawingTest, CamerasDrawTheirLayersByDepthIntoTargetsAndThroughEffects) {
    const Ref<Camera> upper = MakeCamera(1);
    const Ref<Camera> lower = MakeCamera();
    upper->SetCullingMask(Layers::MaskOf("Upper"));
    lower->SetCullingMask(Layers::MaskOf("Default"));
    lower->SetBackground(Color::Blue);
    const auto square = MakeSquare(Color::Red);
    square->Owner().SetLayer(Layers::FromName("Upper"));
    square->Owner().SetPosition({0, 0.5f, 0});
    MakeSquare(Color::Green)->SetSortingOrder(9);
    Shoot();
    EXPECT_EQ(At(Middle) + At({375, 590}) + At({5, 5}), "FF000000FF000000FF");

    upper->SetTarget(Texture::CreateTarget({100, 100}));
    upper->SetOrthographicSize(1);
    upper->SetPostEffect(Material::Create("UI/DefaultHSV"));
    upper->PostEffect()->SetFloat("_HueShift", 120);
    lower->SetPostEffect(upper->PostEffect());
    Show([&](DrawList& list) { list.AddQuad(upper->Target().get(), {0, 0, 100, 100}, Whole, Color::White); });
    EXPECT_EQ(At({50, 90}) + At({50, 10}) + At(Middle), "00FF00FF00000000FF");
}

TEST_F(DrawingTest, ConversionsAgreeWithThePicture) {
    const Ref<Camera> camera = MakeCamera();
    camera->Owner().SetPosition({3, 2, -9});
    camera->Owner().LookAt({1, 1, 0});
    const Vec3 place(-1, 3, 2);
    const auto square = MakeSquare(Color::Red);
    square->SetSize({0.1f, 0.1f});
    square->Owner().SetPosition(place);
    for (const bool orthographic : {true, false}) {
        camera->SetOrthographic(orthographic);
        const Vec3 onScreen = camera->WorldToScreen(place);
        Shoot();
        EXPECT_EQ(At(Vec2(onScreen)), "FF0000");
        EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), place), 1e-3f);
        const Ray ray = camera->ScreenToRay(onScreen);
        EXPECT_LT(glm::distance(ray.PointAt(*ray.DistanceToPlane(place, {0, 0, 1})), place), 1e-3f);
    }
    Screen::SetOrientation(ScreenOrientation::Landscape);
    EXPECT_EQ(_host.Capture().Size(), Vec2i(1334, 750));
}

TEST_F(DrawingTest, TextHasItsOutlineAroundItAndTakesCharacterTints) {
    TextLayout text;
    text.Set("<color=red>I</color>I", {.size = 200, .letterSpacing = 50, .outline = 12, .outlineColor = Color::Blue});
    text.SetBox({0, 0, 750, 400});
    const Vec2 first = text.Characters()[11].rect.Center() - Vec2(25, 0);
    const Vec2 second = text.Characters().back().rect.Center() - Vec2(25, 0);
    Show([&](DrawList& list) { text.Draw(list); });
    EXPECT_EQ(At(first) + At(first + Vec2(0, 79)) + At(first + Vec2(0, 92)) + At(second), "FF00000000FF000000FFFFFF");

    text.Characters().back().tint.fill(Color::Clear);
    Shoot();
    EXPECT_EQ(At(first) + At(second), "FF0000000000");
}

// What a screen readies unseen for later keeps its letters when that screen is left, as a loading screen is once the
// screen that it readied for has loaded.
TEST_F(DrawingTest, ATextLastDrawnUnseenKeepsItsLettersWhenItsScreenIsLeft) {
    TextLayout soon;
    Lay(soon, "Soon", 0);
    TextLayout gone;
    Lay(gone, "Gone", 400);
    bool draws = true;
    Step();
    Show([&](DrawList& list) {
        if (draws) {
            gone.Draw(list);
            Readying::SetDrawingUnseen(true);
            soon.Draw(list);
            Readying::SetDrawingUnseen(false);
        }
    });
    const int64_t bothHeld = _host.Holdings()->decodedBytes;
    draws = false;
    Scenes::LeftScreen();
    for (int frame = 0; frame <= TextPainter::FramesToKeepAfterAScene; ++frame) {
        Step();
        Shoot();
    }
    const int64_t soonHeld = _host.Holdings()->decodedBytes;
    EXPECT_LT(soonHeld, bothHeld) << "the text drawn for the screen let go of its letters";
    EXPECT_GT(soonHeld, 0) << "the readied text kept its own";
}

// A text readied at rest and then at the size at which an animation first shows it keeps the letters of both, through
// the screen that readied it being left; a text made afresh and shown at either size makes none.
TEST_F(DrawingTest, ATextReadiedAtTwoSizesKeepsTheLettersOfBoth) {
    TextLayout readied;
    Lay(readied, "Stamp", 0);
    // Drawn where it shows until the screen is left, so that leaving it lets go of letters.
    TextLayout left;
    Lay(left, "Left", 400);
    float scale = 1;
    bool readies = true;
    TextLayout* shown = nullptr;
    Step();
    Show([&](DrawList& list) {
        list.SetTransform(glm::scale(Mat4(1), Vec3(scale, scale, 1)));
        if (readies) {
            left.Draw(list);
            Readying::SetDrawingUnseen(true);
            readied.Draw(list);
            Readying::SetDrawingUnseen(false);
        } else if (shown) {
            shown->Draw(list);
        }
    });
    const auto lettersHeld = [&] { return _host.Holdings()->decodedBytes; };
    const int64_t atRest = lettersHeld();
    // In the very next frame, as a readying draws it, and still at the size given rather than at a zoom's.
    scale = 2.5F;
    Step();
    Shoot();
    const int64_t both = lettersHeld();
    EXPECT_GT(both, atRest * 4) << "the letters of the larger size are made";

    Scenes::LeftScreen();
    readies = false;
    for (int frame = 0; frame <= TextPainter::FramesToKeepAfterAScene; ++frame) {
        Step();
        Shoot();
    }
    const int64_t kept = lettersHeld();
    EXPECT_LT(kept, both) << "the letters of the text left are let go of";
    TextLayout fresh;
    Lay(fresh, "Stamp", 0);
    shown = &fresh;
    for (const float size : {2.5F, 1.0F}) {
        scale = size;
        Step();
        Shoot();
        EXPECT_EQ(lettersHeld(), kept) << "no letters are made at " << size;
    }
}

// A zooming text drawn twice in a frame, by two passes or two pictures of the screen, zooms in the second as in the
// first, and makes no letters at the sizes that it passes through.
TEST_F(DrawingTest, AZoomingTextDrawnTwiceInAFrameMakesNoLettersOnTheWay) {
    TextLayout zooming;
    Lay(zooming, "Zoom", 0);
    float scale = 1.6F;
    Step();
    Show([&](DrawList& list) {
        list.SetTransform(glm::scale(Mat4(1), Vec3(scale, scale, 1)));
        zooming.Draw(list);
        zooming.Draw(list);
    });
    const int64_t first = _host.Holdings()->decodedBytes;
    for (const float next : {1.5F, 1.3F, 1.1F, 0.95F}) {
        scale = next;
        Step();
        Shoot();
        EXPECT_EQ(_host.Holdings()->decodedBytes, first) << "at " << next;
    }
}

// Large letters made at a size a hair apart serve, as a large title's first frame in a window falls a little apart
// from the size that was readied; smaller ones are made at their own size.
TEST_F(DrawingTest, LargeLettersOfASizeAHairApartServeAndSmallOnesAreMadeAgain) {
    for (const float size : {200.0F, 60.0F}) {
        TextLayout first;
        Lay(first, "Near", 0, size);
        TextLayout second;
        Lay(second, "Near", 0, size * 0.9978F);
        TextLayout* drawn = &first;
        Step();
        Show([&](DrawList& list) { drawn->Draw(list); });
        const int64_t once = _host.Holdings()->decodedBytes;
        drawn = &second;
        Step();
        Shoot();
        EXPECT_EQ(_host.Holdings()->decodedBytes == once, size > 128) << "at " << size << " pixels";
    }
}

TEST_F(DrawingTest, TheTextsOfAScreenLeftLetGoOfTheirLettersUntilTheyAreDrawnAgain) {
    TextLayout kept;
    Lay(kept, "Kept", 0);
    TextLayout left;
    Lay(left, "Left", 400);
    bool showsLeft = true;
    TextLayout* second = &left;
    // Drawn first in the frame after the start, a text would count as zooming from nothing.
    Step();
    Show([&](DrawList& list) {
        kept.Draw(list);
        if (showsLeft) {
            second->Draw(list);
        }
    });
    const Bitmap before = _picture;
    const auto lettersHeld = [&] { return _host.Holdings()->decodedBytes; };
    const int64_t bothHeld = lettersHeld();

    // The second text's screen is left for another; the first is still drawn.
    showsLeft = false;
    Scenes::LeftScreen();
    for (int frame = 0; frame < TextPainter::FramesToKeepAfterAScene; ++frame) {
        Step();
        Shoot();
        EXPECT_EQ(lettersHeld(), bothHeld) << "let go of too soon, at frame " << frame;
    }
    Step();
    Shoot();
    const int64_t keptHeld = lettersHeld();
    EXPECT_LT(keptHeld, bothHeld);
    EXPECT_GT(keptHeld, 0) << "the letters still drawn stay, and so does the one that both share";

    // Shown again, its letters are made again as they were.
    showsLeft = true;
    Shoot();
    EXPECT_EQ(lettersHeld(), bothHeld);
    EXPECT_TRUE(std::ranges::equal(_picture.Pixels(), before.Pixels()));

    // Changed in its words and size while its screen was left, it shows them as a text never let go of would.
    showsLeft = false;
    Scenes::LeftScreen();
    for (int frame = 0; frame <= TextPainter::FramesToKeepAfterAScene; ++frame) {
        Step();
        Shoot();
    }
    left.Set("Lift", {.size = 90, .outline = 8, .outlineColor = Color::Blue});
    showsLeft = true;
    Shoot();
    const Bitmap changed = _picture;
    TextLayout fresh;
    Lay(fresh, "Lift", 400, 90);
    second = &fresh;
    Shoot();
    EXPECT_FALSE(std::ranges::equal(changed.Pixels(), before.Pixels()));
    EXPECT_TRUE(std::ranges::equal(_picture.Pixels(), changed.Pixels()));
}

TEST_F(DrawingTest, AFullAtlasOverflowsAndIsThenRefilled) {
    std::vector<std::shared_ptr<Texture>> textures;
    const Ref<Sketch> sketch = Spawn<Sketch>();
    size_t first = 0;
    sketch->draw = [&](DrawList& list) {
        for (const auto& texture : std::span(textures).subspan(first)) {
            list.AddQuad(texture.get(), {0, 0, 640, 640}, Whole, Color::White);
        }
    };
    for (int index = 0; index < 34; ++index) {
        textures.push_back(Texture::Create(Bitmap({640, 520})));
    }
    EXPECT_GT(_host.Measure().drawCalls, 1);
    first = 28;
    for (int frame = 0; frame < 90; ++frame) {
        _host.Measure();
    }
    EXPECT_EQ(_host.Measure().drawCalls, 1);
}

TEST_F(DrawingTest, WhatAnOpaquePictureOverTheWholeScreenHidesIsLeftOut) {
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    Bitmap holed(Vec2i(8), Pixel::From(Color::Blue));
    holed.At(3, 3) = {};
    const std::shared_ptr<Texture> opaque = TwoTone();
    const std::shared_ptr<Texture> withHole = Texture::Create(std::move(holed));
    struct Case {
        std::string name;
        const Texture* picture;
        Rect rect;
        Color tint = Color::White;
        Rect uv = Whole;
        bool hides = true;
    };
    const std::vector<Case> cases = {
        {"opaque over the screen", opaque.get(), screen},
        {"plain colour", nullptr, screen, Color::Blue},
        {"larger than the screen", opaque.get(), {-10, -10, 770, 1354}},
        {"a pixel short", opaque.get(), {0, 0, 750, 1333}, Color::White, Whole, false},
        {"see-through", opaque.get(), screen, {1, 1, 1, 0.5f}, Whole, false},
        {"with a transparent pixel", withHole.get(), screen, Color::White, Whole, false},
        {"beyond its picture", opaque.get(), screen, Color::White, {0, 0, 1, 1.5f}, false},
    };
    const Ref<Camera> camera = MakeCamera();
    camera->SetBackground(Color::Green);
    const Ref<SpriteRenderer> square = MakeSquare(Color::Red);
    const Ref<Sketch> sketch = Spawn<Sketch>();
    for (const Case& cover : cases) {
        sketch->draw = [&](DrawList& list) {
            list.AddQuad(nullptr, {0, 1300, 100, 34}, Whole, Color::Red);
            list.AddQuad(cover.picture, cover.rect, cover.uv, cover.tint);
            list.AddQuad(nullptr, {200, 0, 100, 100}, Whole, Color::White);
        };
        // The camera's square and the first quad go with a cover; the cover and the last quad stay.
        EXPECT_EQ(_host.Measure().triangles, cover.hides ? 4 : 8) << cover.name;
    }

    sketch->draw = [&](DrawList& list) {
        list.AddQuad(nullptr, {0, 1300, 100, 34}, Whole, Color::Red);
        list.AddQuad(opaque.get(), screen, Whole, Color::White);
        list.AddQuad(nullptr, {200, 0, 100, 100}, Whole, Color::White);
    };
    Shoot();
    EXPECT_EQ(At({50, 1320}) + At({375, 300}) + At({250, 50}) + At({50, 50}), "FF00000000FFFFFFFF0000FF");
    // A cover of the screen leaves alone what a camera draws into its own picture.
    camera->SetTarget(Texture::CreateTarget({100, 100}));
    EXPECT_EQ(_host.Measure().triangles, 6);
    // A camera's cover hides nothing of the overlays that come after it.
    camera->SetTarget(nullptr);
    square->SetSize({100, 100});
    sketch->draw = [&](DrawList& list) { list.AddQuad(nullptr, {200, 0, 100, 100}, Whole, Color::White); };
    EXPECT_EQ(_host.Measure().triangles, 4);
}

// While a cover hides the screen, what is drawn over it, as an indicator over a screen's fade, shows its pictures in
// the very frame that first draws them; what lies beneath waits for the decoding threads.
TEST_F(DrawingTest, APictureOverTheCoverThatHidesTheScreenShowsInItsFirstFrame) {
    const auto packed = [](Color color) {
        return Texture::FromPng(Bitmap(Vec2i(8), Pixel::From(color)).ToPng(), Vec2i(8));
    };
    const std::shared_ptr<Texture> beneath = packed(Color::Red), over = packed(Color::Green);
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    const int cover = 0;
    DecodeThreads::SetHides(&cover, true);
    Show([&](DrawList& list) {
        list.AddQuad(nullptr, screen, Whole, Color::Black);
        list.AddQuad(beneath.get(), {0, 0, 100, 100}, Whole, Color::White);
        list.AddQuad(nullptr, screen, Whole, Color::Blue);
        list.AddQuad(over.get(), {300, 600, 100, 100}, Whole, Color::White);
    });
    DecodeThreads::SetHides(&cover, false);
    EXPECT_EQ(At({350, 650}) + At({50, 50}), "00FF000000FF");
    EXPECT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(10)));
}

TEST_F(DrawingTest, DamagedPicturesAndFaultyRenderersAreLeftOut) {
    std::vector<uint8_t> png = TwoTone()->Pixels().ToPng();
    EXPECT_EQ(Bitmap::FromPng(png)->At(0, 0), Pixel::From(Color::Red));
    png.resize(png.size() / 2);
    const auto damaged = Texture::FromPng(png, {8, 8});

    Testing::ExpectLoggedError("a mesh names a vertex");
    Show([](DrawList& list) {
        list.PushClip({});
        list.AddMesh(nullptr, std::array<Vertex, 2>(), std::array<uint16_t, 3>{0, 1, 2});
    });
    Show([&](DrawList& list) {
        list.AddQuad(nullptr, {0, 0, 50, 50}, Whole, Color::Green);
        list.AddQuad(damaged.get(), {0, 0, 50, 50}, Whole, Color::White);
    });
    EXPECT_EQ(At({25, 25}), "00FF00");
}

} // namespace
} // namespace Engine
