/*
 * Measures finished waves: how loud they sound, how much of their energy is high, and how far they
 * peak. Loudness goes from weighted squares for each frame, summed over the channels, to block
 * means and then through two gates. The filters keep history between samples, so each channel runs
 * from its first frame to its last through filters of its own. Samples are interleaved, and the
 * channel count must be at least 1 because it divides the sample count.
 */
#include "pack/sound/Loudness.h"

#include "engine/audio/SampleStream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace Pack {
namespace {

// The product comes before the division, since 4 / 10 alone is 0 in integers. At 48,000 frames a
// second a block has 19,200 frames and a hop 4,800.
constexpr size_t BlockFrames = Engine::SampleRate * 4 / 10;
constexpr size_t HopFrames = BlockFrames / 4;
constexpr double AbsoluteGate = -70;
constexpr double RelativeGate = -10;

/// One second-order section, in direct form II transposed.
struct Biquad {
    std::array<double, 3> b;
    std::array<double, 2> a;
    double first = 0;
    double second = 0;

    double Filter(double input) {
        const double output = b[0] * input + first;
        // This must come before the next line, as it needs the value that `second` had for the
        // previous sample.
        first = b[1] * input - a[0] * output + second;
        second = b[2] * input - a[1] * output;
        return output;
    }
};

/// A shelf that lifts what lies above 1.5 kHz by 4 dB, as the head does, and a high pass that leaves out the lowest
/// rumble; the coefficients are the standard's own for 48 kHz.
std::vector<double> KWeightedSquares(const std::vector<float>& interleaved, int channels) {
    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    std::vector<double> squares(frames);
    for (int channel = 0; channel < channels; ++channel) {
        Biquad shelf{{1.53512485958697, -2.69169618940638, 1.19839281085285}, {-1.69065929318241, 0.73248077421585}};
        Biquad highPass{{1, -2, 1}, {-1.99004745483398, 0.99007225036621}};
        for (size_t frame = 0; frame < frames; ++frame) {
            const double weighted = highPass.Filter(shelf.Filter(interleaved[frame * channels + channel]));
            // Channels add up at full weight, so the same signal in two channels has twice the
            // power of one, about 3 dB more.
            squares[frame] += weighted * weighted;
        }
    }
    return squares;
}

double LoudnessOf(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

} // namespace

double IntegratedLoudness(const std::vector<float>& interleaved, int channels) {
    const std::vector<double> squares = KWeightedSquares(interleaved, channels);
    // The lower bound of 1 keeps an empty wave from making a block of no frames, whose mean would
    // be 0 / 0.
    const size_t block = std::min(BlockFrames, std::max<size_t>(squares.size(), 1));
    std::vector<double> blocks;
    // Only whole blocks count: one second at 48 kHz gives 7, and a tail that fills no block is
    // left out.
    for (size_t start = 0; start + block <= squares.size(); start += HopFrames) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i) {
            sum += squares[i];
        }
        blocks.push_back(sum / static_cast<double>(block));
    }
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
    // The mean is taken of powers, not of decibels. If the first pass gives -20, the second drops
    // blocks at -30 or less; the loudest block is never below the mean, so at least one stays.
    return loud > 0 ? LoudnessOf(gatedMean(LoudnessOf(loud) + RelativeGate)) : LoudnessOf(0);
}

double ShareAbove(const std::vector<float>& interleaved, int channels, double hertz) {
    // Two Butterworth sections of the second order, the second a little sharper, make a fourth-order high pass.
    constexpr std::array<double, 2> Qualities = {0.5411961, 1.3065630};
    const double omega = 2 * std::numbers::pi * hertz / Engine::SampleRate;
    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    double all = 0;
    double above = 0;
    for (int channel = 0; channel < channels; ++channel) {
        std::array<Biquad, 2> sections;
        for (size_t i = 0; i < sections.size(); ++i) {
            const double alpha = std::sin(omega) / (2 * Qualities[i]);
            const double a0 = 1 + alpha;
            const double c = std::cos(omega);
            // Dividing by a0 gives the form that Biquad expects, with a leading 1 left unstored. A
            // steady tone exactly at `hertz` keeps 0.5412² * 1.3066² = 0.5 of its power.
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
    return all > 0 ? above / all : 0;
}

double PeakDecibels(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // A peak of 0.5 gives about -6 dB, one above 1 a positive number, and silence -inf.
    return 20 * std::log10(static_cast<double>(peak));
}

} // namespace Pack
