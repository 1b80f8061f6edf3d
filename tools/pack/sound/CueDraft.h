#pragma once

#include "engine/audio/Cue.h"
#include "pack/sound/Score.h"
#include "pack/sound/Speech.h"

#include <map>

namespace Pack {

/// One cue as content writes it. docs/sound.md explains each key.
struct CueDraft {
    /// Throws NotationError.
    Score ToScore() const;

    std::vector<std::string> tracks;

    /// Brisk unless said otherwise, since most cues are effects: a step lasts 60 ms.
    float tempo = 500;
    int beats = 4;
    int transpose = 0;
    std::string chords;
    std::map<std::string, std::string> phrases;
    bool loop = false;
    bool stereo = false;
    float room = 0;
    float level = 1;

    /// Decibels by which what lies above 1.5 kHz is lifted: music is mixed bright unless it says otherwise.
    std::optional<float> treble;

    std::string bus;
    std::vector<std::string> controls;
    std::vector<Engine::CueMarker> markers;
    float release = 0.03f;
    float duck = 1;
    bool streamed = false;

    /// A line that the speaker says, with or without tracks beside it.
    std::string say;
    Speaker speaker;

    /// The standard that the cue is brought to: "music", "effect", "voice" or "ambience". The bus picks it unless
    /// it is given: music on the music bus, voices on the voices' and effects on the rest.
    std::string loudness;

    RECORD(CueDraft, tracks, tempo, beats, transpose, chords, phrases, loop, stereo, room, level, treble, bus, controls,
           markers, release, duck, streamed, say, speaker, loudness);
};

} // namespace Pack
