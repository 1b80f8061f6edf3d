#include "engine/codec/Json.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Runtime.h"
#include "framework/settings/Deployment.h"
#include "masterdata/MasterManager.h"
#include "masterdata/loading/IMasterSource.h"
#include "masterdata/loading/MasterFiles.h"
#include "masterdata/loading/MasterItemEx.h"
#include "pack/tables/TableSet.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>

namespace Tamsel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float FrameSeconds = 1.0f / 30;

double MillisecondsOf(auto work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// About so many megabytes of rows, spread over tables of every kind of index and a dozen groups.
MasterItem GenerateRecord(int64_t megabytes) {
    Pack::TableSet tables;
    for (int64_t part = 0; part < megabytes; ++part) {
        const auto add = [&](const char* table, const char* key, const char* more) {
            tables.Add(
                Pack::Doc::Parse(fmt::format("{}: {{repeat: 415, {}: ={}+$n, {}}}", table, key, part * 1000, more)));
        };
        add("QuestMaster", "QuestId", "GroupId: =$n/40, StageId: =$n/4, Name: The Old Orchard $n, Type: Quest");
        add("WaveMaster", "WaveId", "EnemyId: $n");
        add("EnemyMaster", "EnemyId", "Hp: 12000, Element: Green");
        add("ItemMaster", "ItemId",
            "CategoryId: GrowthItem, Name: Herb $n, Caption: It grows wherever the wind has been.");
        add("PlayerCharacterMaster", "Id", "FullName: Rowan Emberly, Name: Rowan, Rarity: SSR");
        add("AbilityMaster", "AbilityId", "Name: Kindling $n");
        add("AbilityWorkMaster", "AbilityId", "Level: 1, Target: SingleEnemy");
        add("SkillActMaster", "SkillId", "ActionId: 1, Caption: Deals heavy red damage to one enemy.");
        add("SkillShotBuffMaster", "SkillId", "ActionId: 1, Kind: DefUp");
        add("RegularMissionInfoMaster", "OrderId", "Body: Clear $n quests., ConditionType: QuestClearNum");
        add("MonsterMaster", "MonsterId", "Name: Meadow Slime, Size: 2, SpineId: 7");
        add("EquipItemMaster", "EquipItemId", "Rar: SR, Role: Healer, EnhanceId: 3, LimitBreakId: 2");
        add("GachaMaster", "GachaId", "Name: Spring Festival Draw $n, DisplayType: Normal, DispItemId: 1002");
        add("HelpMessageMaster", "MessageId", "Id: 3, SubTitle: Linking, Message: Drag across panels of one colour.");
        add("PanelFigureMaster", "FigureId", "Fugure: '0,1,0\\n1,1,1\\n0,1,0'");
    }
    return tables.ClientRecord();
}

/// Milliseconds that simdjson takes to parse the texts, and nothing more, with a parser that the caller keeps from one
/// run to the next and has used once already, so that its buffers are grown before it is timed.
double BareParse(simdjson::dom::parser& parser, const std::vector<std::string>& texts) {
    return MillisecondsOf([&] {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(parser.parse(text.data(), text.size(), false).error());
        }
    });
}

/// A group's file as the game reads it, with room for the parser beyond its end.
std::string Padded(std::string text) {
    text.reserve(text.size() + Json::Padding);
    return text;
}

// Budget: the time in step with the size; `timesBareParse` shows what one thread costs beside the reader threads.
void ParseAndIndexMasterSet(benchmark::State& state) {
    const MasterItem record = GenerateRecord(state.range(0));
    std::vector<std::string> files;
    double megabytes = 0;
    for (const MasterGroupType& type : MasterGroupType::All()) {
        megabytes +=
            static_cast<double>(files.emplace_back(Padded(MasterItemEx::CombineJson(type, record))).size()) / 1e6;
    }

    simdjson::dom::parser anchor;
    BareParse(anchor, files);
    // Kept from one load to the next, as a reading thread keeps its own.
    Json::Parser parser;
    double bare = 0;
    double whole = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<IMasterItem>> groups;
        double loading = 0;
        bare += BareParse(anchor, files);
        for (size_t index = 0; index < files.size(); ++index) {
            const MasterGroupType& type = MasterGroupType::All()[index];
            loading += MillisecondsOf([&] {
                groups.push_back(MasterItemEx::ParseGroup(type, files[index], parser));
                if (type.install) {
                    groups.back()->OnLoaded();
                }
            });
        }
        whole += loading;
        state.SetIterationTime(loading / 1000);
    }
    state.counters["megabytes"] = megabytes;
    state.counters["timesBareParse"] = whole / bare;
}
BENCHMARK(ParseAndIndexMasterSet)->Arg(5)->Arg(10)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

struct EverChangingServer : IMasterSource {
    bool IsUseLocalDb() const override { return false; }
    bool IsLogined() const override { return true; }
    void GetMasterData_DownloadIfNeed(int64_t, Action<bool> answered) override { answered(changes); }
    void GetMasterData(Action<std::string> received) override { received(body); }
    void ReportFailure() override { throw std::runtime_error("the record was not read"); }
    void ReportStoreFailure() override { throw std::runtime_error("the record was not stored"); }

    std::string body;
    bool changes = true;
};

// Budget: `longestFrameMs` well below a frame of 33 ms.
void DownloadSaveAndLoad20Megabytes(benchmark::State& state) {
    Log::SetPrintLevel(Log::Level::Warning);
    Runtime runtime;
    const auto server = std::make_shared<EverChangingServer>();
    server->body = GenerateRecord(20).Encode();
    const Ref<MasterManager> manager = MasterManager::Instance();
    manager->SetSource(server);
    // A deployment that ships records this large raises its limit to match.
    KestroFW::Deployment::Current().largestMasterRecord = int64_t{64} << 20;

    double longestFrame = 0;
    for (auto _ : state) {
        manager->SetRevision(0);
        longestFrame = std::max(longestFrame, MillisecondsOf([&] { manager->Reload(); }));
        while (!manager->IsMasterLoaded()) {
            BackgroundWork::WaitUntilIdle(std::chrono::seconds(10));
            longestFrame = std::max(longestFrame, MillisecondsOf([&] { runtime.Tick(FrameSeconds); }));
        }
    }
    state.counters["longestFrameMs"] = longestFrame;
}
BENCHMARK(DownloadSaveAndLoad20Megabytes)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// Budget: `timesBareParse` at most 2 at every size: the game's loading of a set from the device's files, from its start
// to the set in place, with frames run as fast as they come, against simdjson's bare parse of the same files.
void LoadMasterSetFromFiles(benchmark::State& state) {
    Log::SetPrintLevel(Log::Level::Warning);
    Runtime runtime;
    const auto server = std::make_shared<EverChangingServer>();
    server->body = GenerateRecord(state.range(0)).Encode();
    const Ref<MasterManager> manager = MasterManager::Instance();
    manager->SetSource(server);
    KestroFW::Deployment::Current().largestMasterRecord = int64_t{64} << 20;
    const auto load = [&] {
        manager->Reload();
        while (!manager->IsMasterLoaded()) {
            runtime.Tick(FrameSeconds);
        }
    };
    manager->SetRevision(0);
    load();
    server->changes = false;

    std::vector<std::string> files;
    double megabytes = 0;
    for (const MasterGroupType& type : MasterGroupType::All()) {
        megabytes += static_cast<double>(files.emplace_back(*MasterFiles::ReadGroup(type.Name())).size()) / 1e6;
    }
    simdjson::dom::parser anchor;
    BareParse(anchor, files);
    double bare = 0;
    double whole = 0;
    for (auto _ : state) {
        // The set before is freed on a thread of its own once this one is in place. A game loads a set minutes after
        // the last, never within those milliseconds, so neither the anchor nor the load shares the cores with it.
        BackgroundWork::WaitUntilIdle(std::chrono::seconds(10));
        bare += BareParse(anchor, files);
        const double loading = MillisecondsOf(load);
        whole += loading;
        state.SetIterationTime(loading / 1000);
    }
    state.counters["megabytes"] = megabytes;
    state.counters["timesBareParse"] = whole / bare;
}
BENCHMARK(LoadMasterSetFromFiles)->Arg(1)->Arg(10)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tamsel
