/*
 * Measures how fast the engine turns a large JSON array into typed rows, next to simdjson's bare
 * DOM parse of the same text. Both benchmarks take the text from one shared string, fetched before
 * their timed loops, so generating it is not measured. Each reports the bytes it went through, so
 * their speeds compare directly.
 */
#include "engine/codec/Json.h"
#include "engine/format/DateTimeOffset.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <simdjson.h>

namespace Engine {
namespace {

ENUM(RowElement, int32_t, None, Red, Blue, Green, Yellow, Purple);

/// A table row with the usual mix of columns.
struct Row {
    int Id = 0;
    std::string Name;
    std::string Description;
    RowElement Element = RowElement::None;
    int16_t MaxLevel = 0;
    int Attack = 0;
    int HitPoints = 0;
    int SkillId = 0;
    float Rate = 0;
    bool IsLimited = false;
    DateTimeOffset StartAt;
    RECORD(Row, Id, Name, Description, Element, MaxLevel, Attack, HitPoints, SkillId, Rate, IsLimited, StartAt);
};

// The static is filled on the first call and reused by later ones.
const std::string& TwentyMegabytes() {
    static const std::string text = [] {
        constexpr int RowCount = 85'000;
        const DateTimeOffset start(2024, 1, 1, 15, 0, 0, TimeSpan(9, 0, 0));
        std::vector<Row> rows;
        for (int id = 0; id < RowCount; ++id) {
            // The values follow from the id alone, so the text has the same content in each run:
            // id 8 gives element value 2, Attack 56, HitPoints 104 and SkillId 2.
            rows.push_back({id, fmt::format("騎士 {}", id), "敵全体に大ダメージを与える", RowElement{id % 6}, 80,
                            id * 7 % 9000, id * 13 % 40000, id / 3, 1.25f, id % 2 == 0, start.AddHours(id)});
        }
        return Json::Write(rows);
    }();
    return text;
}

// Loading the rows should take no more than five times as long as this.
void JsonBareParse(benchmark::State& state) {
    const std::string& text = TwentyMegabytes();
    for (auto _ : state) {
        // Made anew in each iteration, so growing its buffers is part of the measured time.
        simdjson::dom::parser parser;
        benchmark::DoNotOptimize(parser.parse(text).error());
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(JsonBareParse)->Unit(benchmark::kMillisecond);

void JsonLoadRows(benchmark::State& state) {
    const std::string& text = TwentyMegabytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Json::Read<std::vector<Row>>(text));
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(JsonLoadRows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
