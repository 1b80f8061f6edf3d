/*
 * Times the capture of a screen of overlapping, half-transparent pictures through the headless
 * host. The scene is built once, and the timed loop then captures it again and again without
 * ticking a frame or changing a node.
 */
#include "engine/host/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

void AddPicture(Vec2i pixels, Vec2 size, Vec2 position) {
    const Ref<SpriteRenderer> picture = Node::Create("Picture")->AddComponent<SpriteRenderer>();
    picture->SetSprite(Sprite::Create(Texture::Create(Bitmap(pixels, Pixel::From(Color::Red.WithAlpha(0.5f))))));
    picture->SetSize(size);
    picture->Owner().SetPosition({position, 0});
}

// Budget: 33 ms on a software rasteriser, reading the picture back included.
void ScreenCoveredFiveTimesAt540By960(benchmark::State& state) {
    Runtime runtime;
    HeadlessHost host;
    Node::Create("Camera")->AddComponent<Camera>()->Owner().SetPosition({0, 0, -10});
    for (int layer = 0; layer < 3; ++layer) {
        AddPicture({750, 1334}, {7.5f, 13.34f}, {});
    }
    // Each square covers one square unit, so 200 of them add about two layers of 7.5 by 13.34 =
    // 100.05 units to the three above, which makes five.
    for (int index = 0; index < 200; ++index) {
        AddPicture({200, 200}, {1, 1}, Vec2(index % 10 - 4.5f, index / 10 - 9.5f) * Vec2(0.7f, 0.64f));
    }
    constexpr float Scale = 0.72f;
    // Captured once before the loop, so work done just for the first picture is not timed.
    host.Capture(Scale);
    for (auto _ : state) {
        host.Capture(Scale);
    }
}
BENCHMARK(ScreenCoveredFiveTimesAt540By960)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
} // namespace Engine
