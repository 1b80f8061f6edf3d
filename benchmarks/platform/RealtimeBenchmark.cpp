#include "devserver/DevServer.h"
#include "devserver/realtime/LoadTest.h"
#include "engine/assets/Resources.h"
#include "platform/files/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

/// Plays that many rooms of four for that long, and gives the round trips of their attacks, from the send of one to its
/// acknowledgement.
void PlayRooms(benchmark::State& state, int rooms, double seconds) {
    const Platform::TemporaryFolder folder;
    Tamsel::Server::DevServer server({.data = folder.Path() / "state", .content = Engine::Resources::DefaultFolder()});
    for (auto _ : state) {
        const Tamsel::Server::LoadReport report =
            Tamsel::Server::RunLoad(server, {.rooms = rooms, .clientsPerRoom = 4, .seconds = seconds});
        if (!report.IsSound()) {
            state.SkipWithError(report.Describe().c_str());
            return;
        }
        state.SetIterationTime(report.seconds);
        state.counters["clients"] = report.clients;
        state.counters["rooms_won"] = report.roomsWon;
        state.counters["median_ms"] = report.Percentile(0.5);
        state.counters["p99_ms"] = report.Percentile(0.99);
    }
}

// Budget: under 5 ms at the 99th percentile while 200 clients are connected and fighting in 50 rooms; nothing lost or
// doubled.
void RealtimeRoundTrip(benchmark::State& state) {
    PlayRooms(state, 50, 10);
}
BENCHMARK(RealtimeRoundTrip)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// Budget: a thousand rooms of four, all won, under 50 ms at the 99th percentile over a minute; nothing lost or doubled.
void RealtimeThousandRooms(benchmark::State& state) {
    PlayRooms(state, 1000, 60);
}
BENCHMARK(RealtimeThousandRooms)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
