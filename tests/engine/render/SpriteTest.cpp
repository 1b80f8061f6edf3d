#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using SpriteTest = Testing::EngineTest;

TEST_F(SpriteTest, APicturesPixelsAreThePartOfItsTextureThatItShows) {
    // Four quarters of four colours, the red one at the upper left as the picture's rows go.
    Bitmap quarters({4, 4});
    const Pixel red = Pixel::From(Color::Red), green = Pixel::From(Color::Green), blue = Pixel::From(Color::Blue),
                white = Pixel::From(Color::White);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            quarters.At(x, y) = y < 2 ? (x < 2 ? red : green) : (x < 2 ? blue : white);
        }
    }
    const auto texture = Texture::FromPng(quarters.ToPng(), {4, 4});

    EXPECT_EQ(Sprite::Create(texture)->Pixels().Pixels().size(), 16u);
    // Texture coordinates run from the lower left: the lower right quarter is the white one.
    const Bitmap lowerRight = Sprite::Create(texture, {.size = {2, 2}}, {0.5f, 0, 0.5f, 0.5f})->Pixels();
    ASSERT_EQ(lowerRight.Size(), Vec2i(2, 2));
    EXPECT_TRUE(std::ranges::all_of(lowerRight.Pixels(), [&](Pixel pixel) { return pixel == white; }));
    const Bitmap upperLeft = Sprite::Create(texture, {.size = {2, 2}}, {0, 0.5f, 0.5f, 0.5f})->Pixels();
    EXPECT_TRUE(std::ranges::all_of(upperLeft.Pixels(), [&](Pixel pixel) { return pixel == red; }));
    // The right half: green above white.
    const Bitmap right = Sprite::Create(texture, {.size = {2, 4}}, {0.5f, 0, 0.5f, 1})->Pixels();
    ASSERT_EQ(right.Size(), Vec2i(2, 4));
    EXPECT_EQ(right.At(0, 0), green);
    EXPECT_EQ(right.At(1, 3), white);

    EXPECT_TRUE(Sprite::Create(Texture::CreateTarget({4, 4}))->Pixels().IsEmpty());
}

} // namespace
} // namespace Engine
