#include "pack/sound/SheetBuilder.h"

#include "engine/audio/CueSheet.h"
#include "pack/sound/NoteList.h"
#include "pack/sound/OpusEncoder.h"

#include <future>

namespace Pack {
namespace {

constexpr int RenderThreads = 4;

/// Gives the wave, and notes its measures in the cue.
std::string Render(const Score& score, Engine::Cue& cue) {
    const Wave wave = Synthesise(score);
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

SheetBuilder::Files SheetBuilder::Build() const {
    std::vector<Entry> entries = _entries;
    std::vector<std::string> rendered(entries.size());
    ForEachInParallel(entries.size(), [&](size_t i) { rendered[i] = Render(entries[i].score, entries[i].cue); });

    Files files;
    std::string ownWaves;
    std::vector<Engine::Cue> cues;
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string& waves = entries[i].cue.streamed ? files.waveBank : ownWaves;
        entries[i].cue.offset = static_cast<uint32_t>(waves.size());
        waves += rendered[i];
        for (const std::string& name : entries[i].names) {
            cues.emplace_back(entries[i].cue).name = name;
        }
    }
    files.sheet = Engine::CueSheet::Write(cues, ownWaves);
    return files;
}

} // namespace Pack
