/*
 * Collects cue drafts under unique names, then renders their scores and joins the encoded waves
 * into a sheet and a wave bank. Add only records; the synthesis, encoding and measuring happen in
 * Build, on several threads that work on a copy of the entries. Rendering fills in a cue's size,
 * checksum and frame counts, and the offsets follow in a second, sequential pass, because they
 * depend on the sizes of the waves before them.
 */
#include "pack/sound/SheetBuilder.h"

#include "engine/audio/CueSheet.h"
#include "engine/audio/CueStream.h"
#include "engine/audio/Loudness.h"
#include "pack/sound/NoteList.h"
#include "pack/sound/OpusEncoder.h"

#include <future>

namespace Pack {
namespace {

// Fixes how many cues are synthesised and encoded at once, whatever the number of cues.
constexpr int RenderThreads = 4;
// The measure's documentation and the packer's report both state this limit as 1.4 kHz, so they
// change with it.
constexpr double TrebleHertz = 1400;

// Puts a two-byte length, low byte first, before each packet: 300 bytes are announced as 44, 1.
// The size and checksum cover these lengths too. The cue's offset and name are left for Build.
std::string Encode(const Wave& wave, Engine::Cue& cue) {
    OpusEncoder encoder(wave.channels);
    std::string bytes;
    encoder.Encode(wave, [&](const AVPacket& packet) {
        bytes += static_cast<char>(packet.size);
        bytes += static_cast<char>(packet.size >> 8);
        bytes.append(reinterpret_cast<const char*>(packet.data), packet.size);
    });
    cue.channels = wave.channels;
    cue.frames = wave.Frames();
    cue.loopStart = wave.loopStart;
    cue.leadInFrames = encoder.Codec().initial_padding;
    cue.size = static_cast<uint32_t>(bytes.size());
    cue.checksum = Engine::CueSheet::ChecksumOf(bytes);
    return bytes;
}

/// The largest sample that a player decodes from the bytes, as a share of full scale.
float DecodedPeak(const Engine::Cue& cue, const std::string& bytes) {
    constexpr float FullScale = 32768;
    // The cue must already carry the channels, frames and size that Encode notes. A stream that
    // does not open counts as silent, which ends the attempts in Render.
    const auto stream = Engine::OpenCueStream(cue, nullptr, bytes);
    if (!stream) {
        return 0;
    }
    std::vector<int16_t> samples(static_cast<size_t>(cue.frames) * static_cast<size_t>(cue.channels));
    // Keeps just what was read, so the buffer may be larger than the decoded wave.
    samples.resize(stream->Read(samples));
    int peak = 0;
    for (const int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return static_cast<float>(peak) / FullScale;
}

/// Gives the wave, and notes its measures in the cue and in `measure`. Compression can lift a sharp peak by a few
/// decibels; a cue that is heard once is decoded again, and turned down where it came out too near full scale.
std::string Render(const Score& score, Engine::Cue& cue, SheetBuilder::Measure& measure) {
    constexpr float HighestDecoded = 0.8f;
    constexpr int Attempts = 3;
    Wave wave = Synthesise(score);
    std::string bytes = Encode(wave, cue);
    // Three attempts mean at most two further encodings, the last of which is not decoded again. A
    // looping wave keeps its first encoding.
    for (int attempt = 1; attempt < Attempts && !wave.loopStart; ++attempt) {
        const float peak = DecodedPeak(cue, bytes);
        if (peak <= HighestDecoded) {
            break;
        }
        // Aims 3% under the limit, as the next encoding may overshoot differently. A decoded peak
        // of 0.9 gives 0.8 / 0.9 * 0.97, about 0.86.
        const float gain = HighestDecoded / peak * 0.97f;
        std::ranges::for_each(wave.samples, [gain](float& sample) { sample *= gain; });
        bytes = Encode(wave, cue);
    }
    // Measured on the wave as last encoded, so a cue that was turned down shows a loudness below
    // its aim.
    measure.loudness = Engine::IntegratedLoudness(wave.samples, wave.channels);
    // A standard of -16 LUFS at level 0.5 gives an aim of about -22.
    measure.aim = score.standard + 20 * std::log10(static_cast<double>(score.level));
    measure.peakDecibels = Engine::PeakDecibels(wave.samples);
    measure.seconds = static_cast<double>(wave.Frames()) / Engine::SampleRate;
    measure.treble = Engine::ShareAbove(wave.samples, wave.channels, TrebleHertz);
    return bytes;
}

// The workers draw indices from one shared counter, so an index is worked on once and a slow cue
// does not hold up the others. An exception ends its own worker while the others carry on, and
// get() rethrows it here. The futures wait for their threads when destroyed, and are declared
// after the counter, so it outlives every worker.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (int i = 0; i < RenderThreads; ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        }));
    }
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

} // namespace

// A name that occurs twice in the same list is refused as well.
void SheetBuilder::Add(const std::vector<std::string>& names, const CueDraft& draft) {
    for (const std::string& name : names) {
        if (!_names.insert(name).second) {
            throw NotationError(fmt::format("the sheet already has a cue {}", name));
        }
    }
    const Engine::Cue cue{.bus = draft.bus,
                          .controls = draft.controls,
                          .markers = draft.markers,
                          .releaseSeconds = draft.release,
                          .duckOthers = draft.duck,
                          .streamed = draft.streamed};
    _entries.push_back({names, cue, draft.ToScore()});
}

// Works on a copy, so the builder stays as it was and can be built again.
SheetBuilder::Files SheetBuilder::Build() const {
    std::vector<Entry> entries = _entries;
    std::vector<std::string> rendered(entries.size());
    Files files;
    // Sized before the threads start: each one writes to its own index alone, so no lock is needed
    // and nothing moves.
    files.measures.resize(entries.size());
    ForEachInParallel(entries.size(), [&](size_t i) {
        files.measures[i].name = entries[i].names.front();
        try {
            rendered[i] = Render(entries[i].score, entries[i].cue, files.measures[i]);
        } catch (const NotationError& error) {
            throw NotationError(fmt::format("{}: {}", entries[i].names.front(), error.what()));
        }
    });

    std::string ownWaves;
    std::vector<Engine::Cue> cues;
    // Goes in the order of adding, not of finishing, so thread timing does not affect the layout.
    // Offsets count within the wave's own store: a streamed wave of 100 bytes, an unstreamed one
    // of 40 and a streamed one of 60 get 0, 0 and 100.
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string& waves = entries[i].cue.streamed ? files.waveBank : ownWaves;
        entries[i].cue.offset = static_cast<uint32_t>(waves.size());
        waves += rendered[i];
        // Each name gets its own copy of the cue with the same offset and size, so the wave is
        // stored once.
        for (const std::string& name : entries[i].names) {
            cues.emplace_back(entries[i].cue).name = name;
        }
    }
    files.sheet = Engine::CueSheet::Write(cues, ownWaves);
    return files;
}

} // namespace Pack
