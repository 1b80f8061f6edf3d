#pragma once

#include <string>
#include <vector>

namespace Testing {

/// What came out of the loopback device, as root mean squares.
struct Heard {
    float Level() const { return (left + right) / 2; }
    bool IsAudible() const { return Level() > 0.004f; }
    bool IsSilent() const { return peak < 1e-4f; }

    float left = 0;
    float right = 0;
    float peak = 0;

    /// The largest difference between two neighbouring samples of the left channel: a click shows here.
    float largestStep = 0;
};

/// Needs Engine::Audio::OpenLoopback. Game time does not move.
Heard Listen(float seconds = 0.25f);

/// Starts the game's sound system on the shipped sheets, as the main manager would, for a test with content mounted.
void StartSound();

/// Puts the shipped sounds and movies where extracting them would.
void InstallShippedSounds();

/// Puts the server's sound and voice files where downloading them would.
void InstallDownloadedSounds();

/// The cues that the sources of the sound system were last asked for and have not been stopped on.
std::vector<std::string> RequestedCues();

} // namespace Testing
