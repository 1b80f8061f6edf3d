#include "devtools/gallery/ListGallery.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Text.h"
#include "ui/lists/ReusableListView.h"

#include <benchmark/benchmark.h>

namespace Tamsel {
namespace {

constexpr float FrameSeconds = 1.0f / 30;
constexpr float UnitsPerFrame = 60;
/// Short enough for the shortest list.
constexpr float Distance = 1200;

/// A frame must cost the same however long the list is, and make no cells. 500 is a full inventory.
void ScrollRecyclingList(benchmark::State& state) {
    // The cells have no sheet for their element marks, and would say so at every binding.
    Log::SetPrintLevel(Log::Level::Error);
    Runtime runtime;
    const Ref<Node> view = Node::Create("List");
    view->SetSizeDelta({500, 600});
    const Ref<Node> content = view->AddChild("Content");
    view->AddComponent<ScrollView>()->SetContent(content);
    const Ref<Node> cell = Node::Create("Cell");
    cell->AddComponent<Text>();

    const auto list = view->AddComponent<ReusableListView>();
    list->Initialize(cell->AddComponent<GalleryListCell>());
    const auto items = std::make_shared<GalleryNumbers>(static_cast<int>(state.range(0)));
    for (const RoutineHandle build = list->StartRoutine(list->Set(items, true)); build.IsRunning();) {
        runtime.Tick(FrameSeconds);
    }

    const int nodes = Node::LiveCount();
    float travelled = 0;
    for (auto _ : state) {
        travelled = std::fmod(travelled + UnitsPerFrame, 2 * Distance);
        list->SetContentPosition({0, Distance - std::abs(Distance - travelled)});
        runtime.Tick(FrameSeconds);
    }
    if (Node::LiveCount() != nodes) {
        state.SkipWithError("Scrolling made new cells.");
    }
    Log::SetPrintLevel(Log::Level::Warning);
}

BENCHMARK(ScrollRecyclingList)->Arg(100)->Arg(500)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tamsel
