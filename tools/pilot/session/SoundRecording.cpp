/*
 * Writes the game's sound to a WAV file as it arrives and works out how loud each screen was. Add
 * feeds the same samples to the file and to the loudness meter, and labels each finished slice of
 * the meter with the screen that showed. Screens groups the slices by those labels, and Report
 * turns the groups into text. The sizes in the header are known only at the end, so the
 * constructor writes a header for no samples and the destructor overwrites it.
 */
#include "pilot/session/SoundRecording.h"

#include "engine/audio/SampleStream.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <bit>
#include <limits>

namespace Tamsel::Pilot {
namespace {

constexpr uint16_t FloatFormat = 3;
constexpr uint16_t Channels = Engine::LoudnessMeter::Channels;
constexpr uint16_t BytesPerSample = sizeof(float);
// What follows the RIFF size field, apart from the samples: 4 bytes for "WAVE", 24 for the format
// chunk and 8 for the head of the data chunk.
constexpr uint32_t HeaderBytes = 36;

// Writes the bytes as they lie in memory, which suits WAV only on a little-endian machine. Callers
// name the type because it sets the width in the file, and a product of two uint16_t is an int.
template <class Number> void Put(std::ofstream& file, Number number) {
    static_assert(std::endian::native == std::endian::little);
    file.write(reinterpret_cast<const char*>(&number), sizeof number);
}

std::string Figure(double value, std::string_view unit) {
    // A value that is not finite, as the level of silence is, prints as "-inf" at the same width,
    // so the columns stay aligned.
    return std::isfinite(value) ? fmt::format("{:6.1f} {}", value, unit) : fmt::format("{:>6} {}", "-inf", unit);
}

} // namespace

SoundRecording::SoundRecording(const std::filesystem::path& file) : _file(file, std::ios::binary | std::ios::trunc) {
    if (!_file) {
        throw std::runtime_error("Cannot write " + file.string());
    }
    WriteHeader(0);
}

SoundRecording::~SoundRecording() {
    // A WAV file holds at most 4 GB; a longer recording keeps its samples but says it holds that much.
    const uint64_t bytes = _samples * BytesPerSample;
    _file.seekp(0);
    // The cap leaves room for HeaderBytes, so that the RIFF size, which is the sum of both, cannot
    // overflow 32 bits. The new header is as long as the first and leaves the samples untouched.
    WriteHeader(static_cast<uint32_t>(std::min<uint64_t>(bytes, std::numeric_limits<uint32_t>::max() - HeaderBytes)));
    if (!_file.flush()) {
        Engine::Log::Error("The sound recording could not be written whole");
    }
}

void SoundRecording::WriteHeader(uint32_t dataBytes) {
    _file.write("RIFF", 4);
    Put<uint32_t>(_file, HeaderBytes + dataBytes);
    _file.write("WAVEfmt ", 8);
    Put<uint32_t>(_file, 16);
    Put<uint16_t>(_file, FloatFormat);
    Put<uint16_t>(_file, Channels);
    Put<uint32_t>(_file, Engine::SampleRate);
    Put<uint32_t>(_file, Engine::SampleRate * Channels * BytesPerSample);
    Put<uint16_t>(_file, Channels * BytesPerSample);
    Put<uint16_t>(_file, BytesPerSample * 8);
    _file.write("data", 4);
    Put<uint32_t>(_file, dataBytes);
}

void SoundRecording::Add(const std::vector<float>& interleaved, const std::string& screen,
                         const std::function<std::vector<std::string>()>& playing) {
    constexpr float NearFullScale = 0.891f;
    constexpr size_t MomentsTold = 12;
    float peak = 0;
    for (const float sample : interleaved) {
        peak = std::max(peak, std::abs(sample));
    }
    // 0.891 is about -1 dBFS. The moment told is the start of these frames, since _samples has not
    // yet grown: 96000 samples in stereo at a rate of 48000 would be 1.00 s.
    if (peak >= NearFullScale && _nearFullScale.size() < MomentsTold) {
        _nearFullScale.push_back(fmt::format("at {:.2f} s on {}, {:.1f} dBFS: {}",
                                             static_cast<double>(_samples) / Channels / Engine::SampleRate, screen,
                                             Engine::DecibelsOf(peak), fmt::join(playing(), ", ")));
    }
    _file.write(reinterpret_cast<const char*>(interleaved.data()),
                static_cast<std::streamsize>(interleaved.size() * BytesPerSample));
    // Counts single samples, not frames, hence the division by Channels wherever a time is needed.
    _samples += interleaved.size();
    _meter.Add(interleaved);
    // Labels only the slices that these frames completed: growing from 10 to 12 adds two entries.
    // Screens relies on both lists having the same length.
    _sliceScreens.resize(_meter.Slices().size(), screen);
}

std::vector<SoundRecording::Screen> SoundRecording::Screens() const {
    std::vector<std::string> names;
    for (const std::string& name : _sliceScreens) {
        if (std::ranges::find(names, name) == names.end()) {
            names.push_back(name);
        }
    }
    const auto& slices = _meter.Slices();
    std::vector<Screen> screens;
    for (const std::string& name : names) {
        Screen screen{.name = name, .truePeak = 0};
        std::vector<double> blocks;
        // Each visit of the screen is measured in blocks of its own, which never reach into another screen.
        for (size_t first = 0; first < slices.size();) {
            if (_sliceScreens[first] != name) {
                ++first;
                continue;
            }
            // The visit covers the slices from `first` up to, but not including, `last`.
            size_t last = first;
            while (last < slices.size() && _sliceScreens[last] == name) {
                const Engine::LoudnessMeter::Slice& slice = slices[last++];
                screen.truePeak = std::max<double>(screen.truePeak, slice.truePeak);
                screen.fullScale += slice.fullScale;
            }
            // Blocks overlap, one starting at each slice: with four slices a block, a visit of six
            // gives three. A visit shorter than a block adds to the time and the peak but not to
            // the loudness.
            for (size_t start = first; start + Engine::LoudnessMeter::SlicesPerBlock <= last; ++start) {
                blocks.push_back(_meter.BlockPower(start));
            }
            screen.seconds +=
                static_cast<double>(last - first) * Engine::LoudnessMeter::SliceFrames / Engine::SampleRate;
            first = last;
        }
        screen.loudness = Engine::GatedLoudness(blocks);
        // Until here the peak is a linear amplitude; from here on it is in decibels.
        screen.truePeak = Engine::DecibelsOf(screen.truePeak);
        screens.push_back(std::move(screen));
    }
    return screens;
}

std::vector<std::string> SoundRecording::Report() const {
    std::vector<std::string> lines;
    // The peaks compared here are already in decibels, where 0 is full scale, so the search must
    // start at minus infinity.
    double truePeak = -std::numeric_limits<double>::infinity();
    int fullScale = 0;
    for (const Screen& screen : Screens()) {
        lines.push_back(fmt::format("{:<20} {:7.1f} s {}  true peak {}  {} samples at full scale", screen.name,
                                    screen.seconds, Figure(screen.loudness, "LUFS"), Figure(screen.truePeak, "dBTP"),
                                    screen.fullScale));
        truePeak = std::max(truePeak, screen.truePeak);
        fullScale += screen.fullScale;
    }
    // Loudness cannot be summed from the screens, so the meter measures all slices anew; the peak
    // and the full-scale count are gathered from the lines above.
    const auto& slices = _meter.Slices();
    lines.push_back(
        fmt::format("{:<20} {:7.1f} s {}  true peak {}  {} samples at full scale", "all",
                    static_cast<double>(slices.size()) * Engine::LoudnessMeter::SliceFrames / Engine::SampleRate,
                    Figure(_meter.Loudness(0, slices.size()), "LUFS"), Figure(truePeak, "dBTP"), fullScale));
    for (const std::string& moment : _nearFullScale) {
        lines.push_back("near full scale " + moment);
    }
    return lines;
}

} // namespace Tamsel::Pilot
