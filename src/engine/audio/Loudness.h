#pragma once

#include <array>
#include <span>
#include <vector>

namespace Engine {

/// How loud a wave at the engine's rate sounds, in LUFS: the mean power of its K-weighted channels over blocks of 0.4 s
/// that overlap by three quarters, leaving out the blocks below -70 LUFS and then those more than 10 LU below the mean
/// of the rest. A wave shorter than a block is one block of its own length, so a short effect counts as loud as it
/// would be if it went on. -inf for silence.
double IntegratedLoudness(const std::vector<float>& interleaved, int channels);

/// The same gating over blocks already measured: each the mean K-weighted power of a block, summed over channels.
double GatedLoudness(std::span<const double> blockPowers);

/// LUFS of a mean K-weighted power; -inf for none.
double LoudnessOf(double meanSquare);

/// The share of a wave's energy that lies above a frequency, after a steep high pass there.
double ShareAbove(const std::vector<float>& interleaved, int channels, double hertz);

/// The largest magnitude, in dB below full scale.
double PeakDecibels(const std::vector<float>& samples);

/// Decibels of a magnitude; -inf for none.
double DecibelsOf(double magnitude);

/// One second-order filter section, in direct form II transposed.
struct Biquad {
    std::array<double, 3> b;
    std::array<double, 2> a;
    double first = 0;
    double second = 0;

    double Filter(double input);
};

/// Measures a stereo stream as it goes, a tenth of a second at a time, so that any run of those tenths can be judged
/// apart: its loudness, its true peak (between the samples, found at four times the rate) and the samples that reach
/// full scale.
class LoudnessMeter {
public:
    static constexpr int Channels = 2;
    static constexpr int SliceFrames = 4800;

    /// Four slices make a block of the loudness measure.
    static constexpr int SlicesPerBlock = 4;

    struct Slice {
        /// The K-weighted energy of the slice, summed over its channels.
        double energy = 0;
        float truePeak = 0;
        int fullScale = 0;
    };

    LoudnessMeter();

    /// Left and right in turn.
    void Add(std::span<const float> interleaved);

    /// The slices completed so far.
    const std::vector<Slice>& Slices() const { return _slices; }

    /// The mean K-weighted power of the block of four slices that begins at `first`.
    double BlockPower(size_t first) const;

    /// The loudness of the slices from `first` up to `last`, in blocks of four overlapping by three.
    double Loudness(size_t first, size_t last) const;

private:
    struct Channel {
        Biquad shelf;
        Biquad highPass;

        /// The latest samples, for the interpolator.
        std::array<float, 16> history{};
        size_t next = 0;
    };

    float TruePeakAt(Channel& channel, float sample) const;

    std::array<Channel, Channels> _channels;
    std::vector<Slice> _slices;
    Slice _current;
    int _currentFrames = 0;
};

} // namespace Engine
