/*
 * Checks that a screen which does not change costs almost nothing per frame, and fails the
 * benchmark if it does. Replaced global allocation operators count what the thread allocates,
 * while the host reports draw calls and the layout code its rebuilds. The screen is built and run
 * for two frames first, and the counts are then taken over the timed frames alone.
 */
#include "engine/host/HeadlessHost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayout.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// One counter for each thread, so allocations made by other threads do not show up in the
// benchmark's figure.
thread_local int64_t allocations = 0;

} // namespace

// Replaces the operator for the whole program. The default array form calls this one, so `new
// T[n]` is counted too.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Memory from the operator above comes from malloc, so both forms of delete must hand it to free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace Engine {
namespace {

constexpr float FrameSeconds = 1.0f / 30;
constexpr int MostDrawCalls = 10;

/// A grid of 100 buttons, each with a sliced backdrop, four icons and an outlined label.
void BuildScreen() {
    const auto makeSprite = [](float border) {
        return Sprite::Create(Texture::Create(Bitmap({48, 48})), {.size = Vec2(48), .border = Vec4(border)});
    };
    const auto backdrop = makeSprite(12);
    const std::array icons = {makeSprite(0), makeSprite(0), makeSprite(0), makeSprite(0)};

    const Ref<Node> screen = Node::Create("Screen");
    screen->AddComponent<Canvas>();
    screen->AddComponent<GridLayout>()->SetCellSize({150, 64});
    // Each cell has one backdrop and four icons, so 100 cells make the 500 images and 100 texts of
    // the benchmark's name.
    for (int index = 0; index < 100; ++index) {
        const Ref<Node> cell = screen->AddChild("Cell");
        cell->AddComponent<Image>()->SetSprite(backdrop);
        cell->AddComponent<Button>();
        for (const auto& icon : icons) {
            cell->AddChild("Icon")->AddComponent<Image>()->SetSprite(icon);
        }
        const Ref<Text> label = cell->AddChild("Label")->AddComponent<Text>();
        label->SetText("Quest " + std::to_string(index));
        label->SetOutline(3, Color::Black);
    }
}

// Budget: 1 ms for the frame and its picture, 10 draw calls, no allocation and no layout.
void UnchangedScreenOf500ImagesAnd100Texts(benchmark::State& state) {
    Runtime runtime;
    HeadlessHost host;
    BuildScreen();
    DrawStats stats;
    const auto frame = [&] {
        runtime.Tick(FrameSeconds);
        stats = host.Measure();
    };
    // Two frames outside the loop let the new screen settle, so building its layout and filling
    // caches does not count against the budget.
    frame();
    frame();

    const int layoutsBefore = Layout::RebuildCount();
    int64_t allocated = 0;
    for (auto _ : state) {
        // The difference is taken around the frame alone, which keeps allocations made before the
        // loop or by the benchmark library out of the sum.
        const int64_t before = allocations;
        frame();
        allocated += allocations - before;
    }
    const int layouts = Layout::RebuildCount() - layoutsBefore;
    state.counters = {
        {"draw calls", stats.drawCalls}, {"allocations", static_cast<double>(allocated)}, {"layouts", layouts}};
    // Allocations and layouts are totals over all timed frames, so a single one in any frame is
    // enough to fail. The draw calls are those of the last frame.
    if (stats.drawCalls > MostDrawCalls || allocated > 0 || layouts > 0) {
        state.SkipWithError(
            fmt::format("{} draw calls, {} allocations, {} layouts", stats.drawCalls, allocated, layouts).c_str());
    }
}
BENCHMARK(UnchangedScreenOf500ImagesAnd100Texts)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
