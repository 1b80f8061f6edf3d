#include "engine/assets/Resources.h"
#include "engine/audio/CueSheet.h"
#include "engine/codec/Json.h"
#include "framework/media/ExternalFileList.h"
#include "pack/Packer.h"
#include "pack/sound/CueDraft.h"
#include "pack/sound/NoteList.h"
#include "pack/sound/Synthesiser.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace Pack;
using Engine::CueSheet;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
namespace Files = Platform::Files;

TEST(NoteListTest, ReadsNotesChordsRepeatsAndPhrases) {
    const Arrangement song{.tempo = 60, .beatsPerBar = 2, .chords = "C Am,G7", .phrases = {{"up", "1 3"}}};
    const std::pair<const char*, const char*> cases[] = {
        {"harp c4:2 f#4+bb4 . _1", "60@0 66@1 70@1 "},
        {"harp oct=1 (c4:4 |)x2", "72@0 72@2 "},
        {"harp step=1 $up", "48@0 55@1 57@2 62@3 "},
        {"harp from=c4 _1 . . *:2", "67@3 71@3 62@3 65@3 "},
    };
    for (const auto& [track, expected] : cases) {
        std::vector<Note> notes;
        EXPECT_EQ(ReadTrack(track, song, notes), 4);
        std::string played;
        for (const Note& note : notes) {
            played += fmt::format("{}@{} ", note.pitch, note.start);
        }
        EXPECT_EQ(played, expected) << track;
    }
    for (const char* mistake : {"", "c4", "harp", "harp h4", "harp c4 |", "harp (c4", "harp c4)x2", "harp $down",
                                "harp c4:0", "harp pitch=2 c4"}) {
        std::vector<Note> notes;
        EXPECT_THROW(ReadTrack(mistake, song, notes), NotationError) << mistake;
    }
}

TEST(SynthesiserTest, ConcertAIsInTuneAndBeginsAndEndsInSilence) {
    const Wave wave = Synthesise(CueDraft{.tracks = {"bass hold=1 a4:2"}, .tempo = 60}.ToScore());
    int cycles = 0;
    for (int i = 1; i < Engine::SampleRate; ++i) {
        cycles += wave.samples[i - 1] <= 0 && wave.samples[i] > 0;
    }
    EXPECT_NEAR(cycles, 440, 1);
    EXPECT_NEAR(wave.samples.front(), 0, 1e-3);
    EXPECT_NEAR(wave.samples.back(), 0, 1e-3);
}

TEST(SampleSoundsTest, EveryCueIsAudibleKeepsItsHeadroomAndStartsAndEndsWithoutAClick) {
    for (const char* folder : {"server/ExternalFiles/Sounds", "shipped/files/includes/Sounds"}) {
        for (std::filesystem::path file : Files::List(Engine::Resources::DefaultFolder() / folder)) {
            if (file.extension() != ".acb") {
                continue;
            }
            const auto sheet = CueSheet::Open(file, std::filesystem::path(file).replace_extension(".awb"));
            std::set<uint32_t> heard;
            for (const Engine::Cue& cue : sheet->Cues()) {
                if (heard.insert(cue.checksum).second) {
                    std::vector<int16_t> samples(std::min(cue.frames, 2 * Engine::SampleRate) * cue.channels);
                    ASSERT_EQ(sheet->OpenStream(cue)->Read(samples), samples.size()) << cue.name;
                    EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(100), testing::Lt(28000)))
                        << cue.name;
                    // Out of silence and, for a cue that ends within what was read, back into it.
                    constexpr int Quiet = 100;
                    EXPECT_EQ(samples.front(), 0) << cue.name;
                    if (!cue.loopStart && samples.size() == static_cast<size_t>(cue.frames * cue.channels)) {
                        EXPECT_LE(std::abs(samples.back()), Quiet) << cue.name;
                    }
                }
            }
        }
    }
}

/// The largest step between neighbouring samples of one channel, over the frames [first, last).
int LargestStep(const std::vector<int16_t>& samples, int channels, size_t first, size_t last) {
    int largest = 0;
    for (size_t frame = std::max<size_t>(first, 1); frame < last; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            const size_t i = frame * channels + channel;
            largest = std::max(largest, std::abs(samples[i] - samples[i - channels]));
        }
    }
    return largest;
}

TEST(SampleSoundsTest, TunesGoRoundTheirLoopsWithoutAClickAndFeverEndsByItself) {
    constexpr size_t Second = Engine::SampleRate;
    constexpr size_t AroundTheSeam = 48;
    const std::filesystem::path packed = Engine::Resources::DefaultFolder();
    const struct {
        std::filesystem::path sheet;
        std::vector<std::string> tunes;
    } cases[] = {
        {packed / "shipped/files/includes/Sounds/PRELOAD.acb", {"BGM_01_title"}},
        {packed / "server/ExternalFiles/Sounds/BGM.acb", {"BGM_home_com_daytime", "BGM_02_map"}},
        {packed / "server/ExternalFiles/Sounds/BATTLE_BGM.acb", {"BGM_battle_01", "BGM_fever"}},
    };
    for (const auto& [file, tunes] : cases) {
        const auto sheet = CueSheet::Open(file, std::filesystem::path(file).replace_extension(".awb"));
        ASSERT_TRUE(sheet) << file;
        for (const std::string& tune : tunes) {
            const auto cue = std::ranges::find(sheet->Cues(), tune, &Engine::Cue::name);
            ASSERT_NE(cue, sheet->Cues().end()) << tune;
            if (tune == "BGM_fever") {
                EXPECT_FALSE(cue->loopStart) << "the battle never stops it";
                continue;
            }
            ASSERT_TRUE(cue->loopStart) << tune;
            // The first round and a second of the next: the steps across the seam are no larger than the music's own.
            const auto end = static_cast<size_t>(cue->frames);
            std::vector<int16_t> samples((end + Second) * cue->channels);
            ASSERT_EQ(sheet->OpenStream(*cue)->Read(samples), samples.size()) << tune;
            const int usual = LargestStep(samples, cue->channels, end - Second, end - AroundTheSeam);
            const int seam = LargestStep(samples, cue->channels, end - AroundTheSeam, end + AroundTheSeam);
            EXPECT_LE(seam, usual) << tune;
            EXPECT_LT(std::abs(std::ranges::max(samples, {}, [](int16_t sample) { return std::abs(sample); })), 28000)
                << tune;
        }
    }
}

class SoundStepTest : public testing::Test {
protected:
    SoundStepTest() { Write("Tamsel.acf.yaml", "deliver: [shipped, download]\nbuses: {SE: 1}"); }

    void Write(const char* file, const std::string& text) {
        Files::Write(folder.Path() / "content/sounds" / file, text);
    }
    PackReport Pack() { return PackContent(folder.Path() / "content", folder.Path() / "out"); }

    Tamsel::ExternalFileList List(const std::string& name) {
        return Engine::Json::Read<Tamsel::ExternalFileList>(
            Files::Read(folder.Path() / "out/server/ExternalFiles" / name).value());
    }

    Platform::TemporaryFolder folder;
};

TEST_F(SoundStepTest, ListsEachFamilyAndChangesOnlyTheHashOfWhatChanged) {
    const auto named = [](const char* name) { return Field(&Tamsel::ExternalFileInfo::FileName, name); };
    Write("A.yaml", "defaults: {bus: SE}\ncues: {One: blip c5}");
    Write("Cast.yaml",
          "name: VOICE_c{id}\neach: {1: {}, 2: {transpose: 5}}\ndefaults: {bus: SE}\ncues: {V009..V011 Hi: chirp c5}");
    ASSERT_THAT(Pack().refusals, testing::IsEmpty());
    const auto sounds = List("SoundList.json");
    const auto voices = List("VoiceList.json");
    EXPECT_THAT(sounds.ExternalFiles, ElementsAre(named("A.acb"), named("Tamsel.acf")));
    EXPECT_THAT(voices.ExternalFiles, ElementsAre(named("VOICE_c1.acb"), named("VOICE_c2.acb")));
    EXPECT_NE(CueSheet::Open(folder.Path() / "out/server/ExternalFiles/Sounds/VOICE_c2.acb", {})->Find("V010"),
              nullptr);

    Write("A.yaml", "defaults: {bus: SE}\ncues: {One: blip d5 e5}");
    EXPECT_EQ(Pack().redoneCount, 1);
    EXPECT_NE(List("SoundList.json").Revision, sounds.Revision);
    EXPECT_NE(List("SoundList.json").ExternalFiles[0].Hash, sounds.ExternalFiles[0].Hash);
    EXPECT_EQ(List("VoiceList.json").Revision, voices.Revision);
}

TEST_F(SoundStepTest, RefusesMistakesWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Two: kazoo c5", "kazoo"},
        {"Two: {bus: Music, tracks: blip c5}", "no bus"},
        {"Two: {controls: Slow, tracks: blip c5}", "no control"},
        {"Two One: blip c5", "already has a cue One"},
    };
    for (const auto& [cue, reason] : cases) {
        Write("A.yaml", std::string("defaults: {bus: SE}\ncues:\n  One: blip c5\n  ") + cue);
        EXPECT_THAT(Pack().refusals, ElementsAre(testing::AllOf(HasSubstr("sounds/A.yaml:4"), HasSubstr(reason))));
    }
}

TEST_F(SoundStepTest, RefusesAWaveOrAScreenWhoseMusicTheSheetsLack) {
    Files::Write(folder.Path() / "content/templates/Sound/SoundSystem.yaml", R"(
SoundSystem:
  CueSheetManager: {cueSheetLoadSettings: [[BGM, BGM.acb, "", Download, Resident], [BATTLE_BGM, FIGHT.acb, "", Download, Temporary]]}
  children: {Music: {BgmManager: {settings: [[COMMON, BGM], [BATTLE, BATTLE_BGM]]}}})");
    Write("BGM.yaml", "defaults: {bus: SE}\ncues: {BGM_map: blip c5}");
    Write("FIGHT.yaml", "defaults: {bus: SE}\ncues: {BGM_fight BGM_fever: blip c5}");
    const auto packWith = [&](const char* music, const char* screenMusic) {
        Files::Write(folder.Path() / "content/tables/Waves.yaml",
                     std::string("MonsterMaster: {MonsterId: 1}\nEnemyMaster: {EnemyId: 1, MonsterId: 1}\n"
                                 "WaveMaster:\n- {WaveId: 7, WaveCount: 1, EnemyId: 1}\n"
                                 "- {WaveId: 7, WaveCount: 2, EnemyId: 1}\n") +
                         music);
        Files::Write(folder.Path() / "content/scenes/Main.yaml",
                     fmt::format("Main:\n  GameSceneManager:\n    _sceneSettings: [[Home, Home, home], [Map, Map, {}]]",
                                 screenMusic));
        return Pack().refusals;
    };
    const std::string both = "SoundWaveMaster:\n- {WaveId: 7, WaveCount: 1, CueName: BGM_fight}\n"
                             "- {WaveId: 7, WaveCount: 2, CueName: BGM_fight, FeverCueName: ";
    EXPECT_THAT(packWith((both + "BGM_fever}").c_str(), "BGM_map"), testing::IsEmpty());
    EXPECT_THAT(packWith((both + "BGM_wild}").c_str(), "none"),
                ElementsAre(HasSubstr("tables/Waves.yaml:8: the cue sheet FIGHT has no row BGM_wild")));
    EXPECT_THAT(packWith("SoundWaveMaster: {WaveId: 7, WaveCount: 1, CueName: BGM_fight}", "BGM_map"),
                ElementsAre(HasSubstr("tables/Waves.yaml:5: the wave 7 2 has no music")));
    EXPECT_THAT(packWith((both + "\"\"}").c_str(), "BGM_fight"),
                ElementsAre(HasSubstr("scenes/Main.yaml:3: the cue sheet BGM has no row BGM_fight")));
}

} // namespace
