#pragma once

#include "engine/reflect/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A moment of a cue that the game is told about.
struct CueMarker {
    float seconds = 0;
    int id = 0;
    RECORD(CueMarker, seconds, id);
};

/// One sound of a cue sheet. Its wave is a run of Opus packets, each behind its length in two bytes, low one first.
struct Cue {
    std::string name;
    std::string bus;

    /// The parameter controls that act on it.
    std::vector<std::string> controls;
    std::vector<CueMarker> markers;

    /// How long it takes to fade when it is stopped.
    float releaseSeconds = 0;

    /// The gain that the other cues of its bus sink to while it plays.
    float duckOthers = 1;
    int channels = 1;
    int frames = 0;

    /// Where a looping cue goes on after its last frame.
    std::optional<int> loopStart;

    /// What the codec put before the first frame.
    int leadInFrames = 0;

    /// Whether the wave lies in the wave bank rather than behind the sheet's table.
    bool streamed = false;
    uint32_t offset = 0;
    uint32_t size = 0;
    uint32_t checksum = 0;

    RECORD(Cue, name, bus, controls, markers, releaseSeconds, duckOthers, channels, frames, loopStart, leadInFrames,
           streamed, offset, size, checksum);
};

} // namespace Engine
