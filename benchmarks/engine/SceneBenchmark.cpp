/*
 * Measures two costs of the scene runtime: a frame in which nothing has to happen, and the copying
 * of a small node tree. Both benchmarks build their nodes before the timed loop and use the same
 * idle component, which has fields but no behaviour of its own.
 */
#include "engine/Engine.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr float FrameSeconds = 1.0f / 30;

class IdleSample : public Component {
    DESCRIBED(IdleSample, Component);

public:
    Ref<Node> target;
    std::string label = "label";
    Color color;
};

DESCRIBE(IdleSample) {
    FIELDS(target, label, color);
}

Routine WaitForEver() {
    co_await Until(Flag());
}

// Budget: 0.3 ms.
void FrameWith10000IdleNodesAnd1000Routines(benchmark::State& state) {
    Runtime runtime;
    for (int index = 0; index < 10'000; ++index) {
        const Ref<IdleSample> sample = Node::Create("Idle")->AddComponent<IdleSample>();
        // One node in ten gets a routine that waits on a flag nobody sets, so 10,000 nodes carry
        // 1,000 waiting routines.
        if (index % 10 == 0) {
            sample->StartRoutine(WaitForEver());
        }
    }
    // Takes the first frame after the nodes are made out of the measurement.
    runtime.Tick(FrameSeconds);
    for (auto _ : state) {
        runtime.Tick(FrameSeconds);
    }
}
BENCHMARK(FrameWith10000IdleNodesAnd1000Routines)->Unit(benchmark::kMillisecond);

// Budget: 0.2 ms.
void CopyTemplateOf100Nodes(benchmark::State& state) {
    Runtime runtime;
    const auto source = std::make_shared<Template>();
    const Ref<Node> root = source->AddRoot("Root");
    // Starts at 1 because the root is itself one of the 100 nodes.
    for (int index = 1; index < 100; ++index) {
        root->AddChild("Child")->AddComponent<IdleSample>()->target = root;
    }
    for (auto _ : state) {
        Destroy(Instantiate(root));
        state.PauseTiming();
        // Runs the frame after each Destroy with the clock stopped, so the result covers the
        // Instantiate and Destroy calls but not this tick.
        runtime.Tick(FrameSeconds);
        state.ResumeTiming();
    }
}
BENCHMARK(CopyTemplateOf100Nodes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
