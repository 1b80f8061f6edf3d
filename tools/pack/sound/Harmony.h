#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Pack {

/// The MIDI number of "c4", "f#5" or "bb2".
std::optional<int> ParsePitch(std::string_view text);

/// A root with the intervals above it: "C", "F#m", "Bbmaj7".
class Chord {
public:
    static constexpr int HighestTone = 7;

    static std::optional<Chord> Parse(std::string_view text);

    /// 1 to 3 are root, third and fifth, 4 to 6 the same an octave up, and 7 is the added note (or else the octave).
    /// The root is the first at or above `lowest`.
    int Tone(int number, int lowest) const;

    /// All of its notes, within the octave from `lowest`, so that one chord moves little to the next.
    std::vector<int> Voicing(int lowest) const;

private:
    int _root = 0;
    std::vector<int> _intervals;
};

} // namespace Pack
