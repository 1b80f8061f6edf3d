#pragma once

#include "pack/sound/Score.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Pack {

/// A mistake in a note list.
class NotationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the tracks of one cue have in common. docs/sound.md teaches the notation.
struct Arrangement {
    /// Beats a minute. A step is half a beat unless the track says otherwise.
    float tempo = 0;
    int beatsPerBar = 4;
    int transpose = 0;

    /// One chord a bar, or several joined by commas. With chords, every track repeats until they have run out.
    std::string chords;

    /// Phrases that tracks quote as "$name".
    std::map<std::string, std::string> phrases;

    /// How long the chords last; 0 without any.
    double Seconds() const;
};

/// Adds the notes of one track to `notes`, and gives the track's length in seconds. Throws NotationError.
double ReadTrack(std::string_view track, const Arrangement& arrangement, std::vector<Note>& notes);

} // namespace Pack
