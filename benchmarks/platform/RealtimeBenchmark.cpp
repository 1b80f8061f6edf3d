#include "devserver/DevServer.h"
#include "devserver/realtime/LoadTest.h"
#include "engine/assets/Resources.h"
#include "platform/files/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

// Budget: a frame's round trip through the local server, from the send of an attack to its acknowledgement, under
// 5 ms at the 99th percentile while 200 clients are connected and fighting in 50 rooms; nothing lost or doubled.
void RealtimeRoundTrip(benchmark::State& state) {
    const Platform::TemporaryFolder folder;
    Tamsel::Server::DevServer server({.data = folder.Path() / "state", .content = Engine::Resources::DefaultFolder()});
    for (auto _ : state) {
        const Tamsel::Server::LoadReport report =
            Tamsel::Server::RunLoad(server, {.rooms = 50, .clientsPerRoom = 4, .seconds = 10});
        if (!report.IsSound()) {
            state.SkipWithError(report.Describe().c_str());
            return;
        }
        state.SetIterationTime(report.seconds);
        state.counters["clients"] = report.clients;
        state.counters["median_ms"] = report.Percentile(0.5);
        state.counters["p99_ms"] = report.Percentile(0.99);
    }
}
BENCHMARK(RealtimeRoundTrip)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
