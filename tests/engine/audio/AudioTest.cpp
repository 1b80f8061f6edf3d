/*
 * Plays cues built by the sheet builder and checks both what they report and what is heard. The
 * fixture writes a sheet, its wave bank and a configuration into a temporary folder and registers
 * them before a source plays anything. Two clocks matter: stepping the engine moves a playback's
 * status on, while listening to the loopback draws samples. Tests that need both therefore step
 * and listen in turn.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/CueSheet.h"
#include "engine/core/Time.h"
#include "pack/sound/SheetBuilder.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace {

using namespace Engine;
using Status = AudioPlayback::Status;
using Testing::Listen;
namespace Files = Platform::Files;

// "Quiet" plays at half volume and takes "Music" down to 0 while it sounds. The control "Slow"
// halves speed and gain at value 0.
constexpr const char* Configuration = R"({
    "buses": {"Music": 1, "Quiet": 0.5},
    "sinks": {"Quiet": {"Music": 0}},
    "controls": {"Slow": [{"value": 0, "speed": 0.5, "gain": 0.5}, {"value": 1}]}})";

class AudioTest : public Testing::EngineTest {
protected:
    AudioTest() {
        // At this tempo a step is half a second.
        static const Pack::SheetBuilder::Files files = [] {
            // The sheets are built once and written out afresh for each test. "Tone" and "Soft"
            // last two steps, which is one second; "Solo" has a note at each end of its five
            // steps, with a gap between.
            Pack::SheetBuilder sheet;
            sheet.Add({"Tone"}, {.tracks = {"hum hold=1 a4:2"},
                                 .tempo = 60,
                                 .bus = "Music",
                                 .controls = {"Slow"},
                                 .markers = {{0.5f, 4}}});
            sheet.Add({"Soft"}, {.tracks = {"hum hold=1 a4:2"}, .tempo = 60, .bus = "Quiet"});
            sheet.Add({"Solo"}, {.tracks = {"blip a4 .:3 a4"}, .tempo = 60, .bus = "Music", .duck = 0});
            // The one streamed cue, whose wave is read from the bank file; the test with a damaged
            // bank relies on that.
            sheet.Add({"Loop"}, {.tracks = {"flute hold=1.2 a3"},
                                 .tempo = 60,
                                 .loop = true,
                                 .stereo = true,
                                 .bus = "Music",
                                 .release = 0.05f,
                                 .streamed = true});
            return sheet.Build();
        }();
        Files::Write(sheetFile, files.sheet);
        Files::Write(bankFile, files.waveBank);
        Files::Write(folder.Path() / "Test.acf", Configuration);
        Audio::RegisterConfiguration(folder.Path() / "Test.acf");
        Audio::AddCueSheet("Test", sheetFile, bankFile);
        source = MakeSource();
    }

    // A source plays one cue at a time, so a test that wants two together needs a second source.
    static Ref<AudioSource> MakeSource() {
        const auto made = Spawn<AudioSource>();
        made->SetCueSheetName("Test");
        return made;
    }

    // Opens a fresh loopback before playing, so what is heard begins with the cue's first sample.
    // The 0.6 seconds end well before a one-second cue does.
    Testing::Heard HearFromSilence(const std::string& cue) {
        Audio::OpenLoopback();
        source->Play(cue);
        return Listen(0.6f);
    }

    // Declared first because both file paths are made from it.
    Platform::TemporaryFolder folder;
    std::filesystem::path sheetFile = folder.Path() / "Test.acb";
    std::filesystem::path bankFile = folder.Path() / "Test.awb";
    Ref<AudioSource> source;
};

TEST_F(AudioTest, WithoutADeviceACuePlaysAtOnceAndLastsItsLengthInRealTime) {
    std::vector<std::string> events;
    Audio::SequencerEvents().Add([&](const std::string& event) { events.push_back(event); });
    // At a twentieth of the speed, a cue on game time would still be playing at the end of this
    // test.
    Time::SetScale(0.05f);
    const AudioPlayback playback = source->Play("Tone");
    EXPECT_EQ(playback.GetStatus(), Status::Playing);
    EXPECT_EQ(playback.CueName(), "Tone");
    StepSeconds(0.4f);
    EXPECT_THAT(events, testing::IsEmpty());

    // The two paused seconds do not count: 0.4 + 0.4 leaves the cue playing, and 0.3 more takes it
    // past its one second.
    source->SetPaused(true);
    StepSeconds(2);
    source->SetPaused(false);
    StepSeconds(0.4f);
    EXPECT_EQ(playback.GetStatus(), Status::Playing);
    StepSeconds(0.3f);
    EXPECT_EQ(playback.GetStatus(), Status::Removed);
    EXPECT_EQ(playback.CueName(), "");
    // The marker at 0.5 arrives as 500 milliseconds, its value and the cue's name, once and not
    // before its time.
    EXPECT_THAT(events, testing::ElementsAre("500\t4\tTone"));
}

TEST_F(AudioTest, VolumesBusesAndPanAreHeard) {
    const Testing::Heard plain = HearFromSilence("Tone");
    EXPECT_TRUE(plain.IsAudible());
    EXPECT_NEAR(plain.left, plain.right, plain.left / 50);
    // Both cues have the same track, so the difference comes from the bus "Quiet" at 0.5.
    EXPECT_NEAR(HearFromSilence("Soft").Level(), plain.Level() / 2, plain.Level() / 20);

    source->SetPan(-35);
    const Testing::Heard left = HearFromSilence("Tone");
    EXPECT_GT(left.left, 2 * left.right);
    source->SetPan(35);
    for (const char* cue : {"Tone", "Loop"}) {
        const Testing::Heard right = HearFromSilence(cue);
        EXPECT_GT(right.right, 1.5f * right.left) << cue;
    }

    Audio::SetBusVolume("Music", 0);
    EXPECT_TRUE(HearFromSilence("Tone").IsSilent());
    // "Soft" is on another bus, which the muted "Music" does not touch, so this silence comes from
    // the source's own volume.
    source->SetVolume(0);
    EXPECT_TRUE(HearFromSilence("Soft").IsSilent());
}

TEST_F(AudioTest, AControlBendsOnlyTheCuesThatNameIt) {
    const float soft = HearFromSilence("Soft").Level();
    source->SetControl("Slow", 0);
    // "Soft" does not name the control, so its level stays as it was.
    EXPECT_NEAR(HearFromSilence("Soft").Level(), soft, soft / 50);

    // A configuration that is missing or damaged leaves the old one in force, also when its damage begins with a
    // zero byte or follows a whole text.
    EXPECT_FALSE(Audio::RegisterConfiguration(folder.Path() / "None.acf"));
    EXPECT_FALSE(Audio::RegisterConfiguration(sheetFile));
    // The strings are built as std::string because a plain literal would be cut off at the zero
    // byte.
    for (const std::string& damaged :
         {std::string(1, '\0') + "{}", std::string(Configuration) + '\0' + "junk", std::string()}) {
        Files::Write(folder.Path() / "Damaged.acf", damaged);
        EXPECT_FALSE(Audio::RegisterConfiguration(folder.Path() / "Damaged.acf")) << damaged.size() << " bytes";
    }
    Audio::OpenLoopback();
    const AudioPlayback slowed = source->Play("Tone");
    // Past the cue's usual one second, it must still be heard. At half speed it lasts two, counted
    // in steps alone: 1.7 leaves it playing and 2.1 ends it, which also shows that the first
    // configuration still holds.
    Listen(1.1f);
    EXPECT_TRUE(Listen(0.2f).IsAudible());
    StepSeconds(1.7f);
    EXPECT_EQ(slowed.GetStatus(), Status::Playing);
    StepSeconds(0.4f);
    EXPECT_EQ(slowed.GetStatus(), Status::Removed);
}

TEST_F(AudioTest, ALoopGoesRoundAndStopsWithoutAClick) {
    const float smooth = HearFromSilence("Loop").largestStep;
    // A click at the loop's seam would show as a jump between samples far larger than any in the
    // smooth beginning.
    EXPECT_LT(Listen(3).largestStep, 1.5f * smooth);
    EXPECT_TRUE(Listen().IsAudible());
    const AudioPlayback playback = source->Play("Loop");
    StepSeconds(5);
    Listen(1);
    EXPECT_EQ(playback.GetStatus(), Status::Playing);

    Audio::RemoveCueSheet("Test");
    // The playback is gone at once, but its sound still fades out. The next 0.2 seconds take in
    // that fade and must have no click; after them there is silence.
    EXPECT_EQ(playback.GetStatus(), Status::Removed);
    EXPECT_LT(Listen(0.2f).largestStep, 1.5f * smooth);
    EXPECT_TRUE(Listen().IsSilent());
}

TEST_F(AudioTest, ANewStartReplacesTheOldAndPauseSilences) {
    Audio::OpenLoopback();
    const AudioPlayback first = source->Play("Tone");
    source->Play("Loop");
    EXPECT_EQ(first.GetStatus(), Status::Removed);
    source->SetPaused(true);
    Step();
    // Thrown away, so that sound still dying down after the pause is not taken for a failure.
    Listen();
    EXPECT_TRUE(Listen().IsSilent());
    source->SetPaused(false);
    Step();
    EXPECT_TRUE(Listen().IsAudible());
}

TEST_F(AudioTest, ADuckingCueLowersItsBusForAsLongAsItPlays) {
    HearFromSilence("Loop");
    // On a source of its own, or it would replace the loop.
    MakeSource()->Play("Solo");
    StepSeconds(1);
    // Listens past the first note of "Solo" into its gap, where the loop would be heard if it were
    // not down.
    Listen(0.8f);
    EXPECT_FALSE(Listen().IsAudible());
    // Three seconds of steps outlast the 2.5 of "Solo", so the bus is up again.
    StepSeconds(2);
    EXPECT_TRUE(Listen().IsAudible());
}

TEST_F(AudioTest, ABusThatSinksAnotherHasItDownFromItsFirstSampleUntilItsCueEnds) {
    // The line alone, then with the music started before it and after it in the same frame.
    std::vector<float> alone;
    for (const char* order : {"alone", "music first", "line first"}) {
        // Ends what the last round left playing, so each round begins in silence.
        source->Stop();
        StepSeconds(3);
        Audio::OpenLoopback();
        const Ref<AudioSource> music = MakeSource();
        if (order == std::string_view("music first")) {
            music->Play("Loop");
        }
        source->Play("Soft");
        if (order == std::string_view("line first")) {
            music->Play("Loop");
        }
        // Heard from the very first sample: music that was lowered only after a moment would add
        // to the level here.
        const float start = Listen(0.3f).Level();
        StepSeconds(0.5f);
        const float later = Listen(0.3f).Level();
        // The first round has no music and just supplies the levels that the other two must match.
        if (alone.empty()) {
            alone = {start, later};
            continue;
        }
        EXPECT_NEAR(start, alone[0], alone[0] / 20) << order << ", from the first sample";
        EXPECT_NEAR(later, alone[1], alone[1] / 20) << order << ", while the line plays";
        StepSeconds(2);
        EXPECT_TRUE(Listen().IsAudible()) << order << ": the music comes back up once the line has ended";
        music->Stop();
    }
}

TEST_F(AudioTest, TheSameCueStartedTwiceInOneMomentIsHeardOnce) {
    const float alone = HearFromSilence("Tone").Level();
    source->Stop();
    Audio::OpenLoopback();
    EXPECT_EQ(source->Play("Tone").GetStatus(), Status::Playing);
    EXPECT_EQ(MakeSource()->Play("Tone").GetStatus(), Status::Removed);
    EXPECT_EQ(MakeSource()->Play("Soft").GetStatus(), Status::Playing) << "another cue";
    StepSeconds(0.1f);
    EXPECT_EQ(MakeSource()->Play("Tone").GetStatus(), Status::Playing) << "a moment later";
    StepSeconds(3);
    Audio::OpenLoopback();
    source->Play("Tone");
    MakeSource()->Play("Tone");
    // Two equal waves in step would add up to twice the level.
    EXPECT_NEAR(Listen(0.6f).Level(), alone, alone / 20);
}

TEST_F(AudioTest, ALoadedSheetPlaysOnAfterItsFileIsReplacedOrGone) {
    const float whole = HearFromSilence("Tone").Level();
    Files::Write(sheetFile, "replaced");
    // "Tone" is not streamed, so it plays from what was loaded with the sheet.
    EXPECT_NEAR(HearFromSilence("Tone").Level(), whole, whole / 20);
    std::filesystem::remove(sheetFile);
    EXPECT_NEAR(HearFromSilence("Tone").Level(), whole, whole / 20);
}

TEST_F(AudioTest, WhatIsMissingOrDamagedIsSilent) {
    EXPECT_EQ(source->Play("Unknown").GetStatus(), Status::Removed);

    std::string bank = *Files::Read(bankFile);
    // Flips a single bit after the sheet was added, so the damage can be noticed only when the cue
    // is played.
    bank[bank.size() / 2] ^= 1;
    Files::Write(bankFile, bank);
    EXPECT_TRUE(HearFromSilence("Loop").IsSilent());

    const std::string sheet = *Files::Read(sheetFile);
    // The sheet begins with a table that ends here, and the waves follow it.
    const size_t tableEnd = sheet.find("]\n");
    std::string changedWave = sheet;
    changedWave[tableEnd + 40] ^= 1;
    // In turn: nothing at all, half a table, a missing first byte, waves cut short, one bit
    // changed in a wave, a loop that starts at the cue's end, and nine channels. Each must be
    // refused when it is added.
    for (const std::string& damaged :
         {std::string(), sheet.substr(0, tableEnd / 2), sheet.substr(1), sheet.substr(0, tableEnd + 20), changedWave,
          CueSheet::Write({{.name = "Tone", .frames = 10, .loopStart = 10}}, ""),
          CueSheet::Write({{.name = "Tone", .channels = 9, .frames = 10}}, "")}) {
        Files::Write(sheetFile, damaged);
        EXPECT_EQ(Audio::AddCueSheet("Damaged", sheetFile), nullptr);
    }
}

} // namespace
