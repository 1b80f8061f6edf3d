/*
 * Measures whole waves in free functions and a running stereo stream in a meter, both with the
 * same filters and the same gate. Samples pass through a shelf and a high pass, their squares are
 * averaged over blocks, and GatedLoudness makes one figure of the block powers. The free functions
 * begin with fresh filters at each call, while the meter carries filter state, sample history and
 * an unfinished slice from one Add to the next, so its stream must come in order.
 */
#include "engine/audio/Loudness.h"

#include "engine/audio/SampleStream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {
namespace {

// At 48 kHz a block is 19,200 frames and a hop 4,800, the length of one slice of the meter.
constexpr size_t BlockFrames = SampleRate * 4 / 10;
constexpr size_t HopFrames = BlockFrames / 4;
constexpr double AbsoluteGate = -70;
constexpr double RelativeGate = -10;

// The standard's coefficients for 48 kHz.
Biquad Shelf() {
    return {{1.53512485958697, -2.69169618940638, 1.19839281085285}, {-1.69065929318241, 0.73248077421585}};
}

Biquad HighPass() {
    return {{1, -2, 1}, {-1.99004745483398, 0.99007225036621}};
}

/// A shelf that lifts what lies above 1.5 kHz by 4 dB, as the head does, and a high pass that leaves out the lowest
/// rumble; the coefficients are the standard's own for 48 kHz.
std::vector<double> KWeightedSquares(const std::vector<float>& interleaved, int channels) {
    // The division drops an incomplete last frame; `channels` must be at least 1.
    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    std::vector<double> squares(frames);
    for (int channel = 0; channel < channels; ++channel) {
        // The filters remember earlier samples, so each channel needs its own.
        Biquad shelf = Shelf();
        Biquad highPass = HighPass();
        for (size_t frame = 0; frame < frames; ++frame) {
            const double weighted = highPass.Filter(shelf.Filter(interleaved[frame * channels + channel]));
            squares[frame] += weighted * weighted;
        }
    }
    return squares;
}

constexpr int Oversampling = 4;
constexpr int InterpolatorTaps = 16;

/// A windowed sinc for each of the points that lie between two samples, a quarter of a sample apart, centred half the
/// taps behind the latest sample.
using Interpolator = std::array<std::array<float, InterpolatorTaps>, Oversampling>;

Interpolator MakeInterpolator() {
    Interpolator phases{};
    // The farthest tap lies 8 samples away; half a sample more keeps the window just above zero
    // there, so that no tap is wasted.
    constexpr double Reach = InterpolatorTaps / 2 + 0.5;
    for (int phase = 0; phase < Oversampling; ++phase) {
        for (int tap = 0; tap < InterpolatorTaps; ++tap) {
            // The tap's sample lies `distance` samples from the point wanted.
            const double distance = InterpolatorTaps / 2.0 - tap - static_cast<double>(phase) / Oversampling;
            // At distance 0 the quotient would be 0 / 0, and its limit is 1. In phase 0 that is
            // tap 8, and the other taps vanish but for rounding, so this phase gives back a sample
            // unchanged. In phase 1 the point wanted lies at 7.75, between taps 7 and 8.
            const double sinc =
                distance == 0 ? 1 : std::sin(std::numbers::pi * distance) / (std::numbers::pi * distance);
            const double window = 0.5 * (1 + std::cos(std::numbers::pi * distance / Reach));
            phases[phase][tap] = static_cast<float>(sinc * window);
        }
    }
    return phases;
}

const Interpolator& Phases() {
    // Built at the first use and then shared, as it is needed for each sample measured.
    static const Interpolator phases = MakeInterpolator();
    return phases;
}

} // namespace

double Biquad::Filter(double input) {
    const double output = b[0] * input + first;
    // `first` takes in the old `second`, so the two must be updated in this order. The feedback
    // coefficient of the output itself is taken to be 1: coefficients must already be divided by
    // it.
    first = b[1] * input - a[0] * output + second;
    second = b[2] * input - a[1] * output;
    return output;
}

double LoudnessOf(double meanSquare) {
    // A mean square of 0.1 gives -0.691 - 10 = -10.691. Zero is caught before the logarithm.
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

double DecibelsOf(double magnitude) {
    return magnitude > 0 ? 20 * std::log10(magnitude) : -std::numeric_limits<double>::infinity();
}

double GatedLoudness(std::span<const double> blocks) {
    // Averages powers rather than loudness figures. A block exactly at the gate is left out, and 0
    // means that none passed.
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t count = 0;
        for (const double power : blocks) {
            if (LoudnessOf(power) > gate) {
                sum += power;
                ++count;
            }
        }
        return count ? sum / static_cast<double>(count) : 0.0;
    };
    const double loud = gatedMean(AbsoluteGate);
    // The second gate hangs on the mean of the first pass. Powers of 0.1, 0.1 and 0.001 average
    // 0.067, or -12.43 LUFS, which sets the gate at -22.43; the third block, at -30.69, drops out
    // and the result is -10.69.
    return loud > 0 ? LoudnessOf(gatedMean(LoudnessOf(loud) + RelativeGate)) : LoudnessOf(0);
}

LoudnessMeter::LoudnessMeter() {
    for (Channel& channel : _channels) {
        channel.shelf = Shelf();
        channel.highPass = HighPass();
    }
}

float LoudnessMeter::TruePeakAt(Channel& channel, float sample) const {
    channel.history[channel.next] = sample;
    // After this step `next` is the place of the oldest sample, where the reading below begins.
    channel.next = (channel.next + 1) % channel.history.size();
    float peak = 0;
    for (const auto& phase : Phases()) {
        float value = 0;
        // The oldest sample first.
        for (size_t tap = 0; tap < phase.size(); ++tap) {
            value += phase[tap] * channel.history[(channel.next + tap) % channel.history.size()];
        }
        peak = std::max(peak, std::abs(value));
    }
    // The interpolated points trail the stream by about half the taps, so the newest sample is
    // counted directly as well.
    return std::max(peak, std::abs(sample));
}

void LoudnessMeter::Add(std::span<const float> interleaved) {
    // Half a frame at the end is dropped, not kept for the next call, so callers should pass whole
    // frames.
    for (size_t frame = 0; frame + Channels <= interleaved.size(); frame += Channels) {
        for (int index = 0; index < Channels; ++index) {
            Channel& channel = _channels[index];
            const float sample = interleaved[frame + index];
            const double weighted = channel.highPass.Filter(channel.shelf.Filter(sample));
            _current.energy += weighted * weighted;
            _current.truePeak = std::max(_current.truePeak, TruePeakAt(channel, sample));
            // Counts samples, not frames: a frame at full scale on both sides adds 2.
            _current.fullScale += std::abs(sample) >= 1 ? 1 : 0;
        }
        // Only full slices are filed. A remainder waits in `_current` and does not show in any
        // measure until later calls complete it.
        if (++_currentFrames == SliceFrames) {
            _slices.push_back(std::exchange(_current, {}));
            _currentFrames = 0;
        }
    }
}

// Needs four completed slices from `first` on, as `at` throws past the last one. The energy is
// divided by frames, not samples, so the powers of the two channels add up.
double LoudnessMeter::BlockPower(size_t first) const {
    double energy = 0;
    for (size_t slice = first; slice < first + SlicesPerBlock; ++slice) {
        energy += _slices.at(slice).energy;
    }
    return energy / (SlicesPerBlock * SliceFrames);
}

double LoudnessMeter::Loudness(size_t first, size_t last) const {
    // `last` may lie past the end. Ten slices from 0 give seven blocks, starting at 0 to 6; fewer
    // than four give none, which reads as -inf.
    last = std::min(last, _slices.size());
    std::vector<double> blocks;
    for (size_t start = first; start + SlicesPerBlock <= last; ++start) {
        blocks.push_back(BlockPower(start));
    }
    return GatedLoudness(blocks);
}

double IntegratedLoudness(const std::vector<float>& interleaved, int channels) {
    const std::vector<double> squares = KWeightedSquares(interleaved, channels);
    // The lower bound of 1 matters for an empty wave: with a block of 0 frames the loop would run
    // once and divide 0 by 0, where now it finds no block.
    const size_t block = std::min(BlockFrames, std::max<size_t>(squares.size(), 1));
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= squares.size(); start += HopFrames) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i) {
            sum += squares[i];
        }
        blocks.push_back(sum / static_cast<double>(block));
    }
    return GatedLoudness(blocks);
}

double ShareAbove(const std::vector<float>& interleaved, int channels, double hertz) {
    // Two Butterworth sections of the second order, the second a little sharper, make a fourth-order high pass.
    constexpr std::array<double, 2> Qualities = {0.5411961, 1.3065630};
    const double omega = 2 * std::numbers::pi * hertz / SampleRate;
    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    double all = 0;
    double above = 0;
    for (int channel = 0; channel < channels; ++channel) {
        std::array<Biquad, 2> sections;
        for (size_t i = 0; i < sections.size(); ++i) {
            const double alpha = std::sin(omega) / (2 * Qualities[i]);
            const double a0 = 1 + alpha;
            const double c = std::cos(omega);
            // Divided by `a0`, as the filter expects. The sections are made anew for each channel,
            // which also clears their state.
            sections[i] = {{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0}, {-2 * c / a0, (1 - alpha) / a0}};
        }
        for (size_t frame = 0; frame < frames; ++frame) {
            const double sample = interleaved[frame * channels + channel];
            double high = sample;
            for (Biquad& section : sections) {
                high = section.Filter(high);
            }
            all += sample * sample;
            above += high * high;
        }
    }
    // Silence has no energy to share out and gives 0.
    return all > 0 ? above / all : 0;
}

double PeakDecibels(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return DecibelsOf(peak);
}

} // namespace Engine
