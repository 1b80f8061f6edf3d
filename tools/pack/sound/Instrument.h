#pragma once

#include <string_view>
#include <vector>

namespace Pack {

/// A timbre: sine partials and a band of noise under one envelope. Times are seconds; a decay is how many times a
/// second the level falls to a third.
struct Instrument {
    struct Partial {
        float ratio;
        float level;
        float decay = 0;
    };

    struct Noise {
        float level = 0;

        /// The band's centre, as a multiple of the note's frequency.
        float ratio = 1;
        float sharpness = 1;
        float decay = 0;
    };

    /// Null for an unknown name.
    static const Instrument* Find(std::string_view name);

    std::string_view name;
    std::vector<Partial> partials;
    Noise noise;
    float attack = 0.004f;
    float release = 0.08f;

    /// Rises and falls in one breath over the note's length.
    bool swells = false;

    /// Semitones that the note starts away from its pitch, and how quickly it gets there.
    float scoop = 0;
    float scoopDecay = 30;

    /// Semitones.
    float vibrato = 0;

    /// Semitones between the two copies of each partial.
    float chorus = 0;

    /// Beats of the level a second.
    float flutter = 0;

    /// The pitch of the note "x", as a MIDI number.
    float hitPitch = 60;
};

} // namespace Pack
