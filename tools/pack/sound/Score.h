#pragma once

#include "pack/sound/Speech.h"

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

    /// Decibels by which what lies above 1.5 kHz is lifted.
    float treble = 0;

    /// The integrated loudness that the cue is brought to, in LUFS, before its level.
    double standard = 0;

    /// A share of the standard's amplitude: 0.5 is 6 dB below it.
    float level = 1;

    /// The largest magnitude that its peaks may reach as decoded, before compression's overshoot.
    float ceiling = 0.68f;

    /// A line spoken from the start, beside any notes.
    std::optional<Speech> speech;
};

} // namespace Pack
