#pragma once

#include "engine/reflect/Record.h"

#include <string>
#include <vector>

namespace Pack {

/// Who speaks a voice cue's line, and how: the speech synthesiser's voice, with its variant after a "+", its pitch
/// and its pace.
struct Speaker {
    std::string voice = "en";

    /// 0 to 99.
    int pitch = 50;

    /// Words a minute.
    int speed = 160;

    /// What "{name}" stands for in a line.
    std::string name;

    RECORD(Speaker, voice, pitch, speed, name);
};

/// A line to speak. The same line and speaker always give the same wave.
struct Speech {
    std::string line;
    Speaker speaker;
};

/// Throws NotationError for a speaker that the synthesiser cannot take, or a line too long to be a voice's.
void CheckSpeech(const Speech& speech);

/// Mono, at the engine's rate. Throws NotationError when the synthesiser is missing or fails.
std::vector<float> Speak(const Speech& speech);

} // namespace Pack
