/*
 * Tests the sound side of packing, from single notes up to finished cue sheets. The first tests
 * read notation, synthesise a tone, measure loudness and speak lines directly. Those named
 * SampleSoundsTest open the sheets already packed under Resources::DefaultFolder, so they need
 * that output to be there, and some compare it with the written content, which helpers such as
 * WrittenLines read back from its YAML. SoundStepTest instead packs a few lines of content into a
 * temporary folder and looks at the sheets, lists and refusals that come out.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/CueSheet.h"
#include "engine/audio/Loudness.h"
#include "engine/codec/Json.h"
#include "engine/format/Strings.h"
#include "framework/media/ExternalFileList.h"
#include "pack/Packer.h"
#include "pack/core/Doc.h"
#include "pack/sound/CueDraft.h"
#include "pack/sound/NoteList.h"
#include "pack/sound/Speech.h"
#include "pack/sound/Synthesiser.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

namespace {

using namespace Pack;
using Engine::CueSheet;
using Engine::IntegratedLoudness;
using Engine::ShareAbove;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
namespace Files = Platform::Files;

TEST(NoteListTest, ReadsNotesChordsRepeatsAndPhrases) {
    // Two bars of two beats: C lasts the whole first bar, Am and G7 share the second with a beat
    // each. Each case below fills these four beats, hence the 4 that ReadTrack returns.
    const Arrangement song{.tempo = 60, .beatsPerBar = 2, .chords = "C Am,G7", .phrases = {{"up", "1 3"}}};
    // A step is half a beat unless step says otherwise. In the first case c4:2 takes two steps, so
    // the next notes start at 1; after one step of rest, _1 rests a whole bar up to 4. In the
    // third the phrase 1 3 repeats over the chords: first and third tone of C (48, 55), first of
    // Am (57), third of G7 (62). In the last, a bar and two steps of rest put * at 3, where it
    // strikes all four tones of G7.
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
    // The bar line in harp c4 | stands half a beat in, where no bar ends; $down is a phrase that
    // the song lacks; a bracket may lack its partner on either side. Each of these must throw
    // NotationError and not be skipped over.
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
        // There is one upward crossing of zero a cycle, so the count over one second is the pitch
        // in hertz. A sample of exactly 0 counts with the negative side, so that a crossing
        // through it is counted once.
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
            // replace_extension changes the path it is called on, so it works on a copy; file
            // itself must keep its .acb for the first argument.
            const auto sheet = CueSheet::Open(file, std::filesystem::path(file).replace_extension(".awb"));
            std::set<uint32_t> heard;
            for (const Engine::Cue& cue : sheet->Cues()) {
                // Cues may share one wave, which the checksum tells, and a wave needs to be heard
                // only once in a sheet.
                if (heard.insert(cue.checksum).second) {
                    // Two seconds at most are read, times the channels, as the samples are
                    // interleaved. The end of a longer cue is then not among them, and the check
                    // of the last sample is left out.
                    std::vector<int16_t> samples(std::min(cue.frames, 2 * Engine::SampleRate) * cue.channels);
                    ASSERT_EQ(sheet->OpenStream(cue)->Read(samples), samples.size()) << cue.name;
                    // The peak must pass 100 for a cue to count as audible, and below 28000 it
                    // keeps clear of 32767, the largest value of a sample.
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
    // Starts at frame 1 at the earliest, as the first frame has none before it. With two channels,
    // frame 3 of channel 1 is sample 3 * 2 + 1 = 7 and is compared with sample 5, the one before
    // it in its own channel.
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
            // A looping stream goes on past the cue's own frames, so a second more can be asked
            // for, and the read has to fill the whole buffer.
            std::vector<int16_t> samples((end + Second) * cue->channels);
            ASSERT_EQ(sheet->OpenStream(*cue)->Read(samples), samples.size()) << tune;
            // The music's own measure comes from the last second, up to 48 frames before the end.
            // Were the seam included here, a click would set its own limit.
            const int usual = LargestStep(samples, cue->channels, end - Second, end - AroundTheSeam);
            const int seam = LargestStep(samples, cue->channels, end - AroundTheSeam, end + AroundTheSeam);
            EXPECT_LE(seam, usual) << tune;
            // The projection only picks the sample that lies furthest from 0, and max returns the
            // sample itself, which may be negative; hence abs once more outside.
            EXPECT_LT(std::abs(std::ranges::max(samples, {}, [](int16_t sample) { return std::abs(sample); })), 28000)
                << tune;
        }
    }
}

TEST(SampleSoundsTest, TheLongTunesGoOnForAMinuteAndAHalfBeforeTheyGoRound) {
    constexpr int Second = Engine::SampleRate;
    const std::filesystem::path sounds = Engine::Resources::DefaultFolder() / "server/ExternalFiles/Sounds";
    const struct {
        const char* sheet;
        std::vector<std::string> tunes;
    } cases[] = {
        {"BGM",
         {"BGM_home_com_morning", "BGM_home_com_daytime", "BGM_home_com_night", "BGM_home_com_latenight", "BGM_02_map",
          "BGM_shop", "BGM_event", "BGM_tower_entrance", "BGM_tower"}},
        {"BATTLE_BGM", {"BGM_battle_01", "BGM_battle_boss"}},
    };
    for (const auto& [name, tunes] : cases) {
        const auto sheet = CueSheet::Open(sounds / fmt::format("{}.acb", name), sounds / fmt::format("{}.awb", name));
        ASSERT_TRUE(sheet) << name;
        for (const std::string& tune : tunes) {
            const Engine::Cue* cue = sheet->Find(tune);
            ASSERT_TRUE(cue && cue->loopStart) << tune;
            // Counts from loopStart, since an introduction before it is heard only once and does
            // not lengthen the rounds that follow.
            EXPECT_GE(cue->frames - *cue->loopStart, 90 * Second) << tune << " goes round too soon";
        }
    }
}

// A sine at 997 Hz, interleaved with the same sample in each channel: 3 seconds in two channels
// give 3 * SampleRate frames and twice as many samples.
std::vector<float> Tone(double seconds, float amplitude, int channels) {
    constexpr double Hertz = 997;
    std::vector<float> samples;
    for (int frame = 0; frame < static_cast<int>(seconds * Engine::SampleRate); ++frame) {
        const auto sample =
            static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * Hertz * frame / Engine::SampleRate));
        samples.insert(samples.end(), channels, sample);
    }
    return samples;
}

TEST(LoudnessTest, MeasuresAsTheStandardDoesAndLeavesOutSilence) {
    // A full-scale tone of 997 Hz in one channel is -3.01 LUFS.
    const auto withSilence = [](std::vector<float> samples) {
        // resize fills up with zeros, so 3 seconds of tone are followed by 6 of silence.
        samples.resize(samples.size() * 3);
        return samples;
    };
    // Amplitude 0.1 is 20 dB down: -3.01 - 20 = -23.01, and a second equal channel doubles the
    // power and adds 3.01. With silence behind it, 27 full blocks of 0.4 seconds, begun every 0.1,
    // are joined by three that hold 3/4, 1/2 and 1/4 of tone: (27 + 1.5) / 30 = 0.95, or -0.22 dB,
    // hence -23.23. The last tone is shorter than one block and still gets its value.
    const struct {
        std::vector<float> samples;
        int channels;
        double loudness;
    } cases[] = {
        {Tone(3, 1, 1), 1, -3.01},
        {Tone(3, 0.1f, 1), 1, -23.01},
        {Tone(3, 0.1f, 2), 2, -20.0},
        // The silence is left out; the blocks that reach over the tone's end count, as the standard has it.
        {withSilence(Tone(3, 0.1f, 1)), 1, -23.23},
        {Tone(0.05, 0.1f, 1), 1, -23.01},
    };
    for (const auto& [samples, channels, loudness] : cases) {
        EXPECT_NEAR(IntegratedLoudness(samples, channels), loudness, 0.1) << samples.size() << " " << channels;
    }
    EXPECT_EQ(IntegratedLoudness(std::vector<float>(Engine::SampleRate), 1), -std::numeric_limits<double>::infinity());
}

TEST(SpeechTest, SpeaksTheLineInTheSpeakersVoiceWithTheirName) {
    const Speaker rowan{.voice = "en-gb+m3", .pitch = 45, .speed = 165, .name = "Rowan"};
    // Speak puts the speaker's name in place of {name}, and the same words by the same speaker
    // give the same samples, so whole waves can be compared for equality.
    const std::vector<float> named = Speak({"I'm {name}.", rowan});
    EXPECT_EQ(named, Speak({"I'm Rowan.", rowan}));
    EXPECT_NE(named, Speak({"I'm {name}.", {.voice = "en-us+f2", .pitch = 60, .speed = 165, .name = "Rowan"}}));
    // About a second of speech, at the engine's rate.
    EXPECT_THAT(named.size(), testing::AllOf(testing::Gt(Engine::SampleRate / 2), testing::Lt(2 * Engine::SampleRate)));
    EXPECT_GT(std::ranges::max(named), 0.05f);
}

TEST(SpeechTest, AStatisticalVoiceSpeaksTheLineAtTheSpeakersPitchAndPace) {
    const Speaker fenna{.voice = "flite-slt", .pitch = 62, .speed = 160, .name = "Fenna"};
    const std::vector<float> named = Speak({"I'm {name}.", fenna});
    EXPECT_EQ(named, Speak({"I'm Fenna.", fenna}));
    EXPECT_NE(named, Speak({"I'm {name}.", {.voice = "flite-slt", .pitch = 30, .speed = 160, .name = "Fenna"}}));
    const std::vector<float> slow =
        Speak({"I'm {name}.", {.voice = "flite-slt", .pitch = 62, .speed = 100, .name = "Fenna"}});
    EXPECT_GT(slow.size(), named.size() * 5 / 4) << "slower";
    EXPECT_THAT(named.size(), testing::AllOf(testing::Gt(Engine::SampleRate / 2), testing::Lt(2 * Engine::SampleRate)));
    EXPECT_GT(std::ranges::max(named), 0.05f);
}

/// The first and the last sample that reach that share of the peak, a hundredth unless said.
std::pair<size_t, size_t> AudibleSpan(const std::vector<float>& speech, float share = 0.01f) {
    // max hands back the sample with its sign, so abs is taken again where peak is used. The
    // speech must hold at least one sample, since the largest of none is undefined.
    const float peak = std::ranges::max(speech, {}, [](float sample) { return std::abs(sample); });
    const auto audible = [&](float sample) { return std::abs(sample) >= std::abs(peak) * share; };
    const auto first = std::ranges::find_if(speech, audible);
    const auto last = std::ranges::find_if(speech.rbegin(), speech.rend(), audible);
    // last runs backwards, so last - rbegin is the number of quiet samples at the end. With 10
    // samples, audible from 2 to 6, it is 3 and the span is {2, 7}: the second value lies one past
    // the last audible sample.
    return {static_cast<size_t>(first - speech.begin()), speech.size() - static_cast<size_t>(last - speech.rbegin())};
}

/// The median of the voiced frames' fundamentals from 70 to 400 Hz, found by autocorrelation at a third of the
/// engine's rate, the synthesisers' own.
double MedianPitch(const std::vector<float>& speech) {
    constexpr size_t Decimation = 3;
    constexpr int Rate = Engine::SampleRate / Decimation;
    // Frames of 40 ms begin every 20 ms, so that they overlap by half. At a Rate of 16000, for
    // example, that is 640 samples every 320, with lags from 16000 / 400 = 40 to 16000 / 70 = 228.
    constexpr size_t Frame = Rate / 25;
    constexpr size_t Hop = Rate / 50;
    constexpr size_t ShortestLag = Rate / 400;
    constexpr size_t LongestLag = Rate / 70;
    constexpr double Voiced = 0.02;
    std::vector<float> low;
    for (size_t i = 0; i < speech.size(); i += Decimation) {
        low.push_back(speech[i]);
    }
    std::vector<double> pitches;
    // Two more than LongestLag, for the loop below also fills the lag one above it. As it fills
    // the one below ShortestLag too, the best lag has a neighbour on both sides.
    std::vector<double> correlations(LongestLag + 2);
    // Only whole frames are taken. Speech shorter than one gives no pitch at all and ends in the 0
    // below.
    for (size_t start = 0; start + Frame <= low.size(); start += Hop) {
        std::vector<float> frame(low.begin() + static_cast<ptrdiff_t>(start),
                                 low.begin() + static_cast<ptrdiff_t>(start + Frame));
        const float mean = std::accumulate(frame.begin(), frame.end(), 0.0f) / Frame;
        // Without its mean a frame has no constant part, which would correlate with itself at
        // every lag.
        std::ranges::for_each(frame, [mean](float& sample) { sample -= mean; });
        const double energy = std::inner_product(frame.begin(), frame.end(), frame.begin(), 0.0);
        // A frame with a root mean square below 0.02 is passed over as too quiet to have a pitch,
        // and energy, the divisor below, is not 0 past this point.
        if (energy == 0 || std::sqrt(energy / Frame) < Voiced) {
            continue;
        }
        // Over the part of the frame that its shifted copy still overlaps, as the frame's own autocorrelation goes.
        for (size_t lag = ShortestLag - 1; lag <= LongestLag + 1; ++lag) {
            // The sum runs over Frame - lag products but is divided by the energy of the whole
            // frame, so a steady tone scores less at two periods than at one, and the shorter
            // period wins.
            correlations[lag] = std::inner_product(frame.begin(), frame.end() - static_cast<ptrdiff_t>(lag),
                                                   frame.begin() + static_cast<ptrdiff_t>(lag), 0.0) /
                                energy;
        }
        // The range ends one past LongestLag, so that this lag can win too, while the outermost
        // entries cannot and serve only as neighbours.
        const auto best = static_cast<size_t>(
            std::max_element(correlations.begin() + ShortestLag, correlations.begin() + LongestLag + 1) -
            correlations.begin());
        if (correlations[best] > 0.5) {
            // Between the lags, where a parabola through the best and its neighbours peaks.
            const double before = correlations[best - 1];
            const double after = correlations[best + 1];
            const double bend = before - 2 * correlations[best] + after;
            const double shift = bend < 0 ? (before - after) / (2 * bend) : 0;
            pitches.push_back(Rate / (static_cast<double>(best) - shift));
        }
    }
    if (pitches.empty()) {
        return 0;
    }
    // Sorts only as far as is needed to put the middle pitch in its place; of 4 pitches that is
    // the third smallest. A few frames read an octave off hardly move a median, as they would a
    // mean.
    std::ranges::nth_element(pitches, pitches.begin() + static_cast<ptrdiff_t>(pitches.size() / 2));
    return pitches[pitches.size() / 2];
}

TEST(SpeechTest, AStatisticalVoiceSaysItsWordsAMinuteFromItsFirstMoment) {
    constexpr int Words = 19;
    const std::string line = "I write down every tide in my little book, and the sea has never once been late for me.";
    for (const char* voice : {"flite-slt", "flite-rms", "flite-awb"}) {
        const std::vector<float> spoken = Speak({line, {.voice = voice, .pitch = 50, .speed = 150}});
        const auto [first, last] = AudibleSpan(spoken);
        EXPECT_LT(first, Engine::SampleRate / 50) << voice << " begins at once";
        const double minutes = static_cast<double>(last - first) / Engine::SampleRate / 60;
        // 19 words at 150 a minute take 7.6 seconds, and 15 percent either way allows about 6.6 to
        // 8.9.
        EXPECT_NEAR(Words / minutes, 150, 150 * 0.15) << voice;
    }
}

std::filesystem::path ContentVoices() {
    return Engine::Resources::DefaultFolder().parent_path().parent_path() / "content/sounds/voices";
}

Doc ReadDoc(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return Doc::Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
}

/// Every speaker whom the content names, wherever one is written: in the cast, the guide, the staff and the stories.
std::map<std::string, std::set<std::tuple<std::string, int, int>>> NamedSpeakers() {
    // A set for each name: the same voice, pitch and speed written twice fall together, so a size
    // above 1 means that the content contradicts itself about a speaker.
    std::map<std::string, std::set<std::tuple<std::string, int, int>>> speakers;
    // A std::function, because the visit calls itself for nested lists and maps, which a lambda
    // held in auto cannot do by its own name.
    const std::function<void(const Doc&)> visit = [&](const Doc& doc) {
        if (doc.IsList()) {
            std::ranges::for_each(doc.Items(), visit);
        } else if (doc.IsMap()) {
            for (const auto& [key, value] : doc.Entries()) {
                // A speaker written without a name, or as something other than a map, is not
                // counted, but is still searched like any other value.
                if (key == "speaker" && value.IsMap() && value.Has("name")) {
                    speakers[value["name"].Text()].emplace(value["voice"].Text(), value["pitch"].Integer(),
                                                           value["speed"].Integer());
                }
                visit(value);
            }
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentVoices())) {
        if (entry.path().extension() == ".yaml") {
            visit(ReadDoc(entry.path()));
        }
    }
    return speakers;
}

// Heard or not, each character must be told apart: a voice that ignores the pitch asked of it makes two speakers one.
TEST(SpeechTest, EveryNamedSpeakerHasOneVoiceOfTheirOwnAtAPitchOfTheirOwn) {
    constexpr double ApartAtLeast = 1.04;
    const auto speakers = NamedSpeakers();
    ASSERT_GE(speakers.size(), 18) << "the cast at least";
    std::map<std::string, std::vector<std::pair<double, std::string>>> pitchesByVoice;
    for (const auto& [name, settings] : speakers) {
        ASSERT_EQ(settings.size(), 1) << name << " speaks in one voice everywhere";
        const auto& [voice, pitch, speed] = *settings.begin();
        const double hertz = MedianPitch(Speak(
            {"Over the water, the wind is rising.", {.voice = voice, .pitch = pitch, .speed = speed, .name = name}}));
        pitchesByVoice[voice].emplace_back(hertz, name);
    }
    for (auto& [voice, pitches] : pitchesByVoice) {
        // Once the pitches are sorted, comparing neighbours is enough to keep every pair within a
        // voice apart. Speakers of different voices are not compared.
        std::ranges::sort(pitches);
        for (size_t i = 1; i < pitches.size(); ++i) {
            EXPECT_GE(pitches[i].first, pitches[i - 1].first * ApartAtLeast)
                << voice << ": " << pitches[i - 1].second << " at " << pitches[i - 1].first << " Hz and "
                << pitches[i].second << " at " << pitches[i].first << " Hz";
        }
    }
}

/// A cue's wave as a player decodes it.
std::vector<float> Decoded(const CueSheet& sheet, const Engine::Cue& cue) {
    std::vector<int16_t> samples(static_cast<size_t>(cue.frames * cue.channels));
    // Shrinks to what the stream gave, so that a short read leaves no zeros at the end to pass for
    // silence in the cue.
    samples.resize(sheet.OpenStream(cue)->Read(samples));
    std::vector<float> wave(samples.size());
    std::ranges::transform(samples, wave.begin(), [](int16_t sample) { return static_cast<float>(sample) / 32768; });
    return wave;
}

double DecodedLoudness(const CueSheet& sheet, const Engine::Cue& cue) {
    return IntegratedLoudness(Decoded(sheet, cue), cue.channels);
}

TEST(SampleSoundsTest, AllMusicIsEquallyLoudAndVoicesStandAboveIt) {
    const std::filesystem::path sounds = Engine::Resources::DefaultFolder() / "server/ExternalFiles/Sounds";
    for (const char* name : {"BGM", "BATTLE_BGM", "STORY_BGM"}) {
        const auto sheet = CueSheet::Open(sounds / fmt::format("{}.acb", name), sounds / fmt::format("{}.awb", name));
        ASSERT_TRUE(sheet) << name;
        std::set<uint32_t> heard;
        for (const Engine::Cue& cue : sheet->Cues()) {
            if (heard.insert(cue.checksum).second) {
                EXPECT_NEAR(DecodedLoudness(*sheet, cue), -18, 1) << cue.name;
            }
        }
    }
    for (const char* name : {"VOICE_c10001", "VOICE_c10006", "VOICE_c10015"}) {
        const auto sheet = CueSheet::Open(sounds / fmt::format("{}.acb", name), {});
        ASSERT_TRUE(sheet) << name;
        // At -17 LUFS, or a little short of it where speech's peaks had to be limited.
        for (const char* line : {"V001", "V015", "V043", "V035_01"}) {
            EXPECT_THAT(DecodedLoudness(*sheet, *sheet->Find(line)),
                        testing::AllOf(testing::Gt(-18.5), testing::Lt(-16)))
                << name << " " << line;
        }
    }
}

/// A key's names: "V201..V203 V451" is V201, V202, V203 and V451.
std::vector<std::string> NamesOfKey(const std::string& key) {
    std::vector<std::string> names;
    std::istringstream words(key);
    for (std::string word; words >> word;) {
        const size_t dots = word.find("..");
        if (dots == std::string::npos) {
            names.push_back(word);
            continue;
        }
        const std::string first = word.substr(0, dots);
        const std::string last = word.substr(dots + 2);
        // Where the digits at the end begin; in V009 that is 1. For V009..V011 the prefix V stays,
        // the numbers run from 9 to 11, and each is padded to the first name's 3 digits: V009,
        // V010, V011. Both names need prefixes of the same length, as last is cut at the same
        // place.
        const size_t digits = first.find_last_not_of("0123456789") + 1;
        for (int number = std::stoi(first.substr(digits)); number <= std::stoi(last.substr(digits)); ++number) {
            names.push_back(fmt::format("{}{:0{}}", first.substr(0, digits), number, first.size() - digits));
        }
    }
    return names;
}

/// Each voice line of the content, by sheet and cue, with the words that it was made from and who says them.
struct WrittenLine {
    std::string words;
    // The key as the file writes it, before {id} is filled in. Names from one key share it, which
    // is how two cues are known to have been written as one.
    std::string key;
    Doc speaker;
};

std::map<std::pair<std::string, std::string>, WrittenLine> WrittenLines() {
    std::map<std::pair<std::string, std::string>, WrittenLine> lines;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentVoices())) {
        // Files with a leading underscore, such as _Cast.yaml, hold what other files refer to and
        // are not read for lines here.
        if (entry.path().extension() != ".yaml" || entry.path().filename().string().starts_with('_')) {
            continue;
        }
        const Doc file = ReadDoc(entry.path());
        // The ids that the file is made for, each with the defaults that go with it.
        std::vector<std::pair<std::string, Doc>> ids;
        const Doc each = file["each"];
        const auto addIds = [&](const Doc& map) {
            for (const auto& [id, settings] : map.Entries()) {
                ids.emplace_back(id, settings);
            }
        };
        if (each.IsMap()) {
            addIds(each);
        } else if (!each.IsNull()) {
            // each may name one other file or a list of them, whose own each is then taken. A
            // single name is wrapped in a vector, so that both forms go through the same loop.
            for (const Doc& part : each.IsList() ? each.Items() : std::vector{each}) {
                const Doc other = ReadDoc(ContentVoices().parent_path() / (part.Text() + ".yaml"));
                addIds(other["each"]);
            }
        }
        if (ids.empty()) {
            // A file without ids still has to be gone through once, so it gets one empty id
            // without settings.
            ids.emplace_back("", Doc());
        }
        for (const auto& [id, settings] : ids) {
            const std::string sheet = Engine::Strings::Replace(file["name"].Text(), "{id}", id);
            for (const auto& [key, cue] : file["cues"].Entries()) {
                // The nearest speaker wins: the cue's own, then the one that goes with the id,
                // then the file's default.
                const Doc speaker = cue.IsMap() && cue.Has("speaker")             ? cue["speaker"]
                                    : settings.IsMap() && settings.Has("speaker") ? settings["speaker"]
                                                                                  : file["defaults"]["speaker"];
                const std::string words = cue.IsMap() && cue.Has("say") ? cue["say"].Text() : "";
                for (const std::string& name : NamesOfKey(Engine::Strings::Replace(key, "{id}", id))) {
                    lines[{sheet, name}] = {words, key, speaker};
                }
            }
        }
    }
    return lines;
}

std::vector<std::filesystem::path> PackedVoiceSheets() {
    std::vector<std::filesystem::path> sheets;
    for (const auto& entry :
         std::filesystem::directory_iterator(Engine::Resources::DefaultFolder() / "server/ExternalFiles/Sounds")) {
        const std::string name = entry.path().stem().string();
        // A story's sheet has a number for its name, the other voice sheets begin with VOICE_.
        if (entry.path().extension() == ".acb" && (name.starts_with("VOICE_") || std::isdigit(name.front()))) {
            sheets.push_back(entry.path());
        }
    }
    return sheets;
}

// Two lines that sound the same must have been written as one: a cue that says another's words is heard as a mistake
// however often it comes.
TEST(SampleSoundsTest, EveryVoiceLineSaysTheWordsWrittenForIt) {
    const auto written = WrittenLines();
    const auto sheets = PackedVoiceSheets();
    ASSERT_GE(sheets.size(), 40) << "the cast, the staff and the stories";
    for (const std::filesystem::path& file : sheets) {
        const std::string name = file.stem().string();
        const auto sheet = CueSheet::Open(file, {});
        ASSERT_TRUE(sheet) << name;
        std::map<uint32_t, std::string> said;
        for (const Engine::Cue& cue : sheet->Cues()) {
            const auto line = written.find({name, cue.name});
            ASSERT_NE(line, written.end()) << name << ": " << cue.name << " is written nowhere";
            EXPECT_FALSE(line->second.words.empty()) << name << ": " << cue.name << " says nothing";
            // When the checksum has been met before, emplace leaves the map as it is, and earlier
            // points at the first cue with that wave.
            const auto [earlier, isNew] = said.emplace(cue.checksum, cue.name);
            EXPECT_TRUE(isNew || written.at({name, earlier->second}).key == line->second.key)
                << name << ": " << cue.name << " says what " << earlier->second << " says";
        }
    }
}

/// What a reader sees of a story's line: without line breaks, tags, or the brackets around a thought.
std::string AsSaid(std::string text) {
    // Tags go first, so that brackets set just inside a pair of them come to stand at the ends of
    // the text and are found below. The brackets are taken off only as a pair around the whole
    // line.
    text = std::regex_replace(text, std::regex("<[^>]*>"), "");
    text = std::regex_replace(text, std::regex("\\s+"), " ");
    if (text.size() > 1 && text.front() == '(' && text.back() == ')') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

// A story's voice speaks the line on its screen, not other words, nor the stock sounds of a story without lines.
TEST(SampleSoundsTest, EveryStoryLineIsSpokenInItsOwnWords) {
    const auto written = WrittenLines();
    const auto books =
        Engine::Resources::DefaultFolder().parent_path().parent_path() / "content/bundles/settings/Scenario/Book";
    int spoken = 0;
    for (const auto& entry : std::filesystem::directory_iterator(books)) {
        const std::string stem = entry.path().stem().string();
        if (!std::ranges::all_of(stem, [](char c) { return std::isdigit(c); })) {
            continue;
        }
        // The sheet's name is the book's number in six digits: book 12 has the sheet 000012, and a
        // name already padded stays the same.
        const std::string story = fmt::format("{:06}", std::stoi(stem));
        const Doc book = ReadDoc(entry.path());
        for (const Doc& row : book["param"].Items()) {
            if (!row.Has("Voice")) {
                continue;
            }
            const auto line = written.find({story, row["Voice"].Text()});
            ASSERT_NE(line, written.end()) << story << " " << row["Voice"].Text() << " has no line to speak";
            EXPECT_EQ(line->second.words, AsSaid(row["Text"].Text())) << story << " " << row["Voice"].Text();
            ++spoken;
        }
    }
    // Keeps the test from passing when the loop finds hardly any lines to compare.
    EXPECT_GE(spoken, 70);
}

/// From the first to the last sample within 30 dB of the peak: the speech itself, without the room that rings on after
/// its last word.
double SpokenMinutes(const std::vector<float>& speech) {
    constexpr float Share = 0.03f;
    const auto [first, last] = AudibleSpan(speech, Share);
    return static_cast<double>(last - first) / Engine::SampleRate / 60;
}

int WordsOf(const std::string& line) {
    std::istringstream words(line);
    return static_cast<int>(std::distance(std::istream_iterator<std::string>(words), {}));
}

// What a listener hears of each character over all their lines as packed: the pace and the pitch that their speaker
// asks for, whatever the packer did to bring the lines to their loudness.
TEST(SampleSoundsTest, EachCharacterSpeaksAtTheirOwnPaceAndPitch) {
    constexpr int FewestWords = 5;
    constexpr size_t LinesHeard = 12;
    constexpr size_t PitchLines = 6;
    constexpr double Hertz = 60;
    constexpr double HertzAStep = 2.4;
    constexpr double RmsHertz = 100;
    const auto written = WrittenLines();
    const std::filesystem::path sounds = Engine::Resources::DefaultFolder() / "server/ExternalFiles/Sounds";
    const Doc cast = ReadDoc(ContentVoices() / "_Cast.yaml");
    for (const auto& [id, settings] : cast["each"].Entries()) {
        const std::string name = "VOICE_c" + id;
        const auto sheet = CueSheet::Open(sounds / (name + ".acb"), {});
        ASSERT_TRUE(sheet) << name;
        const Doc speaker = settings["speaker"];
        int words = 0;
        size_t lines = 0;
        double minutes = 0;
        std::vector<float> heard;
        for (const Engine::Cue& cue : sheet->Cues()) {
            const WrittenLine& line = written.at({name, cue.name});
            // The first twelve lines of five words or more give the pace, and the first six of
            // those also give the pitch. Shorter lines count for neither.
            if (WordsOf(line.words) >= FewestWords && lines < LinesHeard) {
                const std::vector<float> wave = Decoded(*sheet, cue);
                words += WordsOf(line.words);
                // Minutes are summed line by line without the quiet at either end, so the pace is
                // that of the speech alone.
                minutes += SpokenMinutes(wave);
                if (++lines <= PitchLines) {
                    heard.insert(heard.end(), wave.begin(), wave.end());
                }
            }
        }
        ASSERT_GT(words, 60) << name;
        const std::string who = speaker["name"].Text();
        EXPECT_NEAR(words / minutes, speaker["speed"].Number(), speaker["speed"].Number() * 0.15) << who;
        // flite-rms is held to 100 Hz whatever pitch its speaker has. For any other voice a pitch
        // of 50 means 60 + 2.4 * 50 = 180 Hz, with 12 percent of play.
        const double pitch = speaker["voice"].Text() == "flite-rms"
                                 ? RmsHertz
                                 : Hertz + HertzAStep * static_cast<double>(speaker["pitch"].Integer());
        EXPECT_NEAR(MedianPitch(heard), pitch, pitch * 0.12) << who;
    }
}

// Each test gets a temporary folder of its own that already holds Tamsel.acf.yaml with the one
// bus, SE, on which the cues below play; a cue on the bus Music is refused for that reason.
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
    // Only A's sheet is redone, so its hash and the revision of its list change, while the list of
    // the voices keeps its revision.
    EXPECT_NE(List("SoundList.json").ExternalFiles[0].Hash, sounds.ExternalFiles[0].Hash);
    EXPECT_EQ(List("VoiceList.json").Revision, voices.Revision);
}

TEST_F(SoundStepTest, EachKindOfCueIsBroughtToItsOwnStepFromTheMusic) {
    // The same notes each time, so that only the kind and the level decide how loud a cue comes out.
    Write("A.yaml", R"(defaults: {bus: SE}
cues:
  Tune: {loudness: music, tracks: pad c4+e4+g4:8 & harp c5 e5 g5 c6 e6 g6 c7:2}
  Hit: pad c4+e4+g4:8 & harp c5 e5 g5 c6 e6 g6 c7:2
  Soft: {level: 0.5, tracks: pad c4+e4+g4:8 & harp c5 e5 g5 c6 e6 g6 c7:2}
  Spoken: {loudness: voice, tracks: pad c4+e4+g4:8 & harp c5 e5 g5 c6 e6 g6 c7:2}
  Air: {loudness: ambience, tracks: pad c4+e4+g4:8 & harp c5 e5 g5 c6 e6 g6 c7:2})");
    ASSERT_THAT(Pack().refusals, testing::IsEmpty());
    const std::filesystem::path file = folder.Path() / "out/server/ExternalFiles/Sounds/A.acb";
    const auto sheet = CueSheet::Open(file, std::filesystem::path(file).replace_extension(".awb"));
    ASSERT_TRUE(sheet);
    // Soft is an effect like Hit at half the level: 20 * log10(0.5) is about -6, so -20 - 6 = -26,
    // which is also what Air has by its kind.
    const std::pair<const char*, double> cases[] = {
        {"Tune", -18}, {"Hit", -20}, {"Soft", -26}, {"Spoken", -17}, {"Air", -26}};
    for (const auto& [cue, loudness] : cases) {
        ASSERT_TRUE(sheet->Find(cue)) << cue;
        EXPECT_NEAR(DecodedLoudness(*sheet, *sheet->Find(cue)), loudness, 1) << cue;
    }
    // Music is mixed brighter than the same notes played as an effect.
    const auto treble = [&](const char* cue) {
        return ShareAbove(Decoded(*sheet, *sheet->Find(cue)), sheet->Find(cue)->channels, 1400);
    };
    EXPECT_GT(treble("Tune"), 1.5 * treble("Hit"));
}

TEST_F(SoundStepTest, RefusesMistakesWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Two: kazoo c5", "kazoo"},
        {"Two: {bus: Music, tracks: blip c5}", "no bus"},
        {"Two: {controls: Slow, tracks: blip c5}", "no control"},
        {"Two One: blip c5", "already has a cue One"},
        {"Two: {say: Hi, speaker: {voice: --path=/tmp}}", "is no voice's name"},
        {"Two: {say: Hi, speaker: {voice: flite-kal}}", "none of the voices"},
        {"Two: {say: Hi, speaker: {pitch: 120}}", "a speaker's pitch"},
        {"Two: {loop: true, say: Hi}", "only notes can loop"},
        {"Two: {loudness: loud, tracks: blip c5}", "there is no loudness"},
        {"Two: {loudness: music, level: 0.5, tracks: blip c5}", "a music cue has no level"},
    };
    for (const auto& [cue, reason] : cases) {
        Write("A.yaml", std::string("defaults: {bus: SE}\ncues:\n  One: blip c5\n  ") + cue);
        EXPECT_THAT(Pack().refusals, ElementsAre(testing::AllOf(HasSubstr("sounds/A.yaml:4"), HasSubstr(reason))));
    }
    // A voice that the synthesiser lacks is found only as the line is spoken, and refuses the file.
    Write("A.yaml", "defaults: {bus: SE}\ncues:\n  One: blip c5\n  Two: {say: Hi, speaker: {voice: zz}}");
    EXPECT_THAT(Pack().refusals,
                ElementsAre(testing::AllOf(HasSubstr("sounds/A.yaml:1"), HasSubstr("Two: espeak-ng"))));
}

TEST_F(SoundStepTest, RefusesAWaveOrAScreenWhoseMusicTheSheetsLack) {
    // Leads from a kind of music to a sheet and from the sheet to its file: battles play
    // BATTLE_BGM, which is FIGHT.acb, so a missing battle cue is reported for FIGHT.
    Files::Write(folder.Path() / "content/templates/Sound/SoundSystem.yaml", R"(
SoundSystem:
  CueSheetManager: {cueSheetLoadSettings: [[BGM, BGM.acb, "", Download, Resident], [BATTLE_BGM, FIGHT.acb, "", Download, Temporary], [AMBIENCE, AMBIENCE.acb, "", Download, Resident]]}
  children: {Music: {BgmManager: {settings: [[COMMON, BGM], [BATTLE, BATTLE_BGM]]}}, Ambience: {AmbienceManager: {settings: [[COMMON, AMBIENCE]]}}})");
    // Home plays the music and the ambience of the hour.
    const std::string homeTunes = "BGM_home_com_morning BGM_home_com_daytime BGM_home_com_latenight";
    const std::string tunes = "BGM_map " + homeTunes + " BGM_home_com_night";
    const std::string ambiences = "AMB001 AMB002 AMB003 AMB004";
    Write("BGM.yaml", "defaults: {bus: SE}\ncues: {" + tunes + ": blip c5}");
    Write("AMBIENCE.yaml", "defaults: {bus: SE}\ncues: {" + ambiences + ": blip c5}");
    Write("FIGHT.yaml", "defaults: {bus: SE}\ncues: {BGM_fight BGM_fever: blip c5}");
    // Writes both files anew on each call, so that no case inherits another's. Waves.yaml has five
    // lines before music is added, with the wave's second count on the fifth.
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
    // BGM_fight does exist, but in FIGHT, and a screen takes its music from BGM.
    EXPECT_THAT(packWith((both + "\"\"}").c_str(), "BGM_fight"),
                ElementsAre(HasSubstr("scenes/Main.yaml:3: the cue sheet BGM has no row BGM_fight")));
    // Each hour's music and ambience must be there, whichever hour the player comes home at.
    for (const auto& [sheet, kept, cues, missing] :
         {std::tuple("BGM", tunes, "BGM_map " + homeTunes, "BGM_home_com_night"),
          {"AMBIENCE", ambiences, "AMB001 AMB002 AMB003", "AMB004"}}) {
        // The sheet loses one cue for this check and gets it back at the end of the round, so that
        // the next round lacks only its own.
        Write(fmt::format("{}.yaml", sheet).c_str(), fmt::format("defaults: {{bus: SE}}\ncues: {{{}: blip c5}}", cues));
        EXPECT_THAT(
            packWith((both + "BGM_fever}").c_str(), "BGM_map"),
            Contains(HasSubstr(fmt::format("scenes/Main.yaml:3: the cue sheet {} has no row {}", sheet, missing))));
        Write(fmt::format("{}.yaml", sheet).c_str(), fmt::format("defaults: {{bus: SE}}\ncues: {{{}: blip c5}}", kept));
    }
}

} // namespace
