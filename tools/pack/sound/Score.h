#pragma once

#include <optional>
#include <vector>

namespace Pack {

struct Instrument;

/// One sounding note. Times are seconds and pitches MIDI numbers.
struct Note {
    const Instrument* instrument = nullptr;
    double start = 0;
    float length = 0;
    float pitch = 0;

    /// The pitch that it has slid to by its end.
    float endPitch = 0;
    float volume = 1;

    /// From -1 (left) to 1.
    float pan = 0;
};

/// Everything that the synthesiser needs to render one cue.
struct Score {
    std::vector<Note> notes;
    int channels = 1;

    /// The length of one round of a cue that loops.
    std::optional<double> loopSeconds;

    /// How much reverberation is added.
    float room = 0;

    /// Loudness, where 1 is the standard that all cues are brought to.
    float level = 1;
};

} // namespace Pack
