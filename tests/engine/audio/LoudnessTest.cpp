/*
 * Feeds computed sine tones to a LoudnessMeter and checks its slices against figures that can be
 * worked out by hand. One test covers loudness over ranges of slices, with the one-pass
 * IntegratedLoudness as a cross-check; the other covers peaks and full-scale samples. The samples
 * are interleaved stereo, so an index counts floats, not frames.
 */
#include "engine/audio/Loudness.h"
#include "engine/audio/SampleStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

/// Stereo, the same in both channels.
std::vector<float> Tone(double seconds, double hertz, float amplitude, double phase = 0) {
    std::vector<float> samples;
    for (int frame = 0; frame < static_cast<int>(seconds * SampleRate); ++frame) {
        const double angle = 2 * std::numbers::pi * hertz * frame / SampleRate + phase;
        samples.insert(samples.end(), 2, static_cast<float>(amplitude * std::sin(angle)));
    }
    return samples;
}

TEST(LoudnessMeterTest, MeasuresEachStretchAsTheWholeWaveIsMeasured) {
    std::vector<float> wave = Tone(3, 997, 0.1f);
    const std::vector<float> loud = Tone(2, 997, 0.4f);
    wave.insert(wave.end(), loud.begin(), loud.end());
    LoudnessMeter meter;
    // In pieces that do not fit the slices, as frames come.
    for (size_t start = 0; start < wave.size(); start += 1600) {
        meter.Add(std::span(wave).subspan(start, std::min<size_t>(1600, wave.size() - start)));
    }
    // Five seconds give 50 slices, so a slice is a tenth of a second and slices 0 to 30 hold the
    // quiet tone.
    ASSERT_EQ(meter.Slices().size(), 50u);
    // A sine's mean square lies 3 dB below its amplitude, and summing two equal channels gives
    // that back, so 0.1 reads -20 and 0.4 about -8.
    EXPECT_NEAR(meter.Loudness(0, 30), -20.0, 0.1);
    EXPECT_NEAR(meter.Loudness(30, 50), -8.0, 0.1);
    EXPECT_NEAR(meter.Loudness(0, 50), IntegratedLoudness(wave, 2), 0.05);
    EXPECT_EQ(meter.Loudness(0, 3), -std::numeric_limits<double>::infinity()) << "shorter than a block";
}

TEST(LoudnessMeterTest, FindsThePeakBetweenTheSamplesAndCountsFullScale) {
    // A quarter of the rate, at 45 degrees: every sample is at 0.707 of the wave's crest.
    LoudnessMeter between;
    between.Add(Tone(0.2, SampleRate / 4.0, 1, std::numbers::pi / 4));
    EXPECT_NEAR(PeakDecibels(Tone(0.2, SampleRate / 4.0, 1, std::numbers::pi / 4)), -3.01, 0.01);
    // The second slice lies clear of the tone's abrupt start.
    EXPECT_NEAR(DecibelsOf(between.Slices()[1].truePeak), 0, 0.2);
    EXPECT_EQ(between.Slices()[1].fullScale, 0);

    LoudnessMeter clipped;
    std::vector<float> wave = Tone(0.1, 997, 0.5f);
    // An even index is a left sample, an odd one a right. Exactly 1 counts as full scale, and so
    // does a negative value beyond it.
    wave[100] = 1;
    wave[201] = -1.2f;
    clipped.Add(wave);
    EXPECT_EQ(clipped.Slices()[0].fullScale, 2);
    EXPECT_GE(clipped.Slices()[0].truePeak, 1.2f);
}

} // namespace
} // namespace Engine
