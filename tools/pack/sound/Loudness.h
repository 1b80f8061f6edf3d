#pragma once

#include <vector>

namespace Pack {

/// How loud a wave at the engine's rate sounds, in LUFS: the mean power of its K-weighted channels over blocks of 0.4 s
/// that overlap by three quarters, leaving out the blocks below -70 LUFS and then those more than 10 LU below the mean
/// of the rest. A wave shorter than a block is one block of its own length, so a short effect counts as loud as it
/// would be if it went on. -inf for silence.
double IntegratedLoudness(const std::vector<float>& interleaved, int channels);

/// The share of a wave's energy that lies above a frequency, after a steep high pass there.
double ShareAbove(const std::vector<float>& interleaved, int channels, double hertz);

/// The largest magnitude, in dB below full scale.
double PeakDecibels(const std::vector<float>& samples);

} // namespace Pack
