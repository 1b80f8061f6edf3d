#pragma once

#include "engine/audio/Loudness.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Tamsel::Pilot {

/// What the game played, as the mixer gave it out: a WAV file of 32-bit floats at the engine's rate, and the loudness
/// of each screen that was heard.
class SoundRecording {
public:
    /// How one screen sounded over all the time that it showed.
    struct Screen {
        std::string name;
        double seconds = 0;
        double loudness = 0;
        double truePeak = 0;
        int fullScale = 0;
    };

    explicit SoundRecording(const std::filesystem::path& file);
    ~SoundRecording();

    SoundRecording(const SoundRecording&) = delete;
    SoundRecording& operator=(const SoundRecording&) = delete;

    /// Stereo frames, heard while `screen` showed; `playing` names the cues that played meanwhile, asked only when
    /// the frames came near full scale.
    void Add(const std::vector<float>& interleaved, const std::string& screen,
             const std::function<std::vector<std::string>()>& playing);

    /// In the order in which they were first heard.
    std::vector<Screen> Screens() const;

    /// One line a screen, and one for the whole recording.
    std::vector<std::string> Report() const;

private:
    void WriteHeader(uint32_t dataBytes);

    std::ofstream _file;
    uint64_t _samples = 0;
    Engine::LoudnessMeter _meter;

    /// The screen that showed as each slice of the meter ended.
    std::vector<std::string> _sliceScreens;

    /// The first moments that came within a decibel of full scale, and what played then.
    std::vector<std::string> _nearFullScale;
};

} // namespace Tamsel::Pilot
