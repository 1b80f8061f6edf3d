#include "pack/sound/Synthesiser.h"

#include "engine/audio/Loudness.h"
#include "engine/audio/SampleStream.h"
#include "pack/sound/Instrument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

namespace Pack {
namespace {

using Signal = std::vector<float>;

constexpr float Rate = Engine::SampleRate;
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Inaudible = 3e-4f;

size_t FramesOf(double seconds) {
    return static_cast<size_t>(std::lround(seconds * Rate));
}

/// A sine of a phase that counts whole turns; within a ten-thousandth, at a fraction of the library's cost.
float Sine(float turns) {
    const float x = turns - static_cast<float>(static_cast<int>(turns + 0.5f));
    const float half = std::copysign(0.25f - std::abs(std::abs(x) - 0.25f), x);
    const float square = half * half;
    return half * (6.281280f + square * (-41.09527f + square * 73.58551f));
}

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The note's frequency at each frame, in turns a frame.
Signal PitchCurve(const Note& note, size_t frames) {
    constexpr float VibratoHertz = 5.3f;
    constexpr float VibratoOnsetSeconds = 0.35f;
    constexpr float ConcertA = 440;
    constexpr float ConcertAPitch = 69;
    const Instrument& instrument = *note.instrument;
    const float scoopKept = std::exp(-instrument.scoopDecay / Rate);
    float scoop = instrument.scoop;
    Signal curve(frames);
    for (size_t i = 0; i < frames; ++i) {
        const float time = static_cast<float>(i) / Rate;
        const float vibrato = instrument.vibrato * Smooth(time / VibratoOnsetSeconds) * Sine(time * VibratoHertz);
        const float pitch = note.pitch + (note.endPitch - note.pitch) * std::min(time / note.length, 1.0f);
        curve[i] = ConcertA / Rate * std::exp2((pitch + scoop + vibrato - ConcertAPitch) / 12);
        scoop = std::abs(scoop) > Inaudible ? scoop * scoopKept : 0;
    }
    return curve;
}

void AddPartial(Signal& signal, const Signal& curve, Instrument::Partial partial) {
    // Partials thin out towards the top, which keeps high notes soft and clear of aliasing.
    constexpr float CeilingHertz = 14000;
    float level =
        partial.level * Smooth(1 - std::max(curve.front(), curve.back()) * partial.ratio * Rate / CeilingHertz);
    const float kept = std::exp(-partial.decay / Rate);
    float phase = 0;
    for (size_t i = 0; i < signal.size() && level > Inaudible / 10; ++i) {
        signal[i] += level * Sine(phase);
        phase += curve[i] * partial.ratio;
        phase -= phase >= 1 ? 1.0f : 0.0f;
        level *= kept;
    }
}

/// A state-variable filter, which stays stable while its centre moves.
struct BandPass {
    float Filter(float input, float centre, float damping) {
        const float band = (first + centre * (input - second)) / (1 + centre * (centre + damping));
        first = 2 * band - first;
        second += 2 * centre * band;
        return band;
    }

    float first = 0;
    float second = 0;
};

void AddNoise(Signal& signal, const Signal& curve, const Instrument::Noise& noise) {
    constexpr float HighestTurns = 0.3f;
    std::minstd_rand random(signal.size());
    std::array<BandPass, 2> filters;
    Signal band(signal.size());
    double energy = 0;
    for (size_t i = 0; i < band.size(); ++i) {
        const float centre = std::tan(Pi * std::min(curve[i] * noise.ratio, HighestTurns));
        band[i] = static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 0.5f;
        for (BandPass& filter : filters) {
            band[i] = filter.Filter(band[i], centre, 1 / noise.sharpness);
        }
        energy += band[i] * band[i];
    }
    // Brought to the power of a sine of the same level, whatever the band's width.
    float level = noise.level / static_cast<float>(std::sqrt(2 * energy / static_cast<double>(band.size())));
    const float kept = std::exp(-noise.decay / Rate);
    for (size_t i = 0; i < band.size() && level > Inaudible / 10; ++i) {
        signal[i] += band[i] * level;
        level *= kept;
    }
}

/// Begins and ends at exactly 0, so that no note clicks.
void ApplyEnvelope(Signal& signal, const Note& note) {
    const Instrument& instrument = *note.instrument;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = static_cast<float>(i) / Rate;
        const float fall = instrument.swells ? Sine(std::min(time / note.length, 1.0f) / 2)
                                             : Smooth(1 - (time - note.length) / instrument.release);
        const float flutter = instrument.flutter > 0 ? 0.6f + 0.4f * Sine(time * instrument.flutter) : 1;
        signal[i] *= Smooth(time / instrument.attack) * fall * fall * flutter;
    }
}

Signal RenderNote(const Note& note) {
    const Instrument& instrument = *note.instrument;
    Signal signal(FramesOf(note.length + (instrument.swells ? 0 : instrument.release)) + 1);
    const Signal curve = PitchCurve(note, signal.size());
    for (const Instrument::Partial& partial : instrument.partials) {
        if (instrument.chorus == 0) {
            AddPartial(signal, curve, partial);
            continue;
        }
        // The copies are unequal so that their beating never cancels the note.
        const float apart = std::exp2(instrument.chorus / 12);
        AddPartial(signal, curve, {partial.ratio, partial.level * 0.8f, partial.decay});
        AddPartial(signal, curve, {partial.ratio * apart, partial.level * 0.3f, partial.decay});
    }
    if (instrument.noise.level > 0) {
        AddNoise(signal, curve, instrument.noise);
    }
    ApplyEnvelope(signal, note);
    return signal;
}

Wave MixNotes(const Score& score) {
    // No player strikes two notes quite alike.
    constexpr float Unevenness = 0.14f;
    std::minstd_rand random;
    std::map<std::tuple<const Instrument*, float, float, float>, Signal> rendered;
    Wave wave{.channels = score.channels};
    for (const Note& note : score.notes) {
        Signal& signal = rendered[{note.instrument, note.pitch, note.endPitch, note.length}];
        if (signal.empty()) {
            signal = RenderNote(note);
        }
        const float touch = 1 - Unevenness * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max());
        const float angle = (std::clamp(note.pan, -1.0f, 1.0f) + 1) * Pi / 4;
        const size_t start = FramesOf(note.start);
        wave.samples.resize(std::max(wave.samples.size(), (start + signal.size()) * wave.channels));
        for (int channel = 0; channel < wave.channels; ++channel) {
            const float side = wave.channels == 1 ? 1 : channel == 0 ? std::cos(angle) : std::sin(angle);
            for (size_t i = 0; i < signal.size(); ++i) {
                wave.samples[(start + i) * wave.channels + channel] += signal[i] * note.volume * touch * side;
            }
        }
    }
    return wave;
}

/// Evens out a spoken line, as a voice is mixed to be heard over music: what rises above an eighth of its peak is
/// brought down to a fifth of the rise, following the line's swell within milliseconds.
Signal Compressed(const Signal& speech) {
    constexpr float Threshold = 0.125f;
    constexpr float Ratio = 5;
    constexpr float AttackSeconds = 0.001f;
    constexpr float ReleaseSeconds = 0.08f;
    const float peak = std::abs(std::ranges::max(speech, {}, [](float sample) { return std::abs(sample); }));
    if (peak == 0) {
        return speech;
    }
    const float attack = 1 - std::exp(-1 / (AttackSeconds * Rate));
    const float release = 1 - std::exp(-1 / (ReleaseSeconds * Rate));
    Signal compressed(speech.size());
    float envelope = 0;
    for (size_t i = 0; i < speech.size(); ++i) {
        const float magnitude = std::abs(speech[i]) / peak;
        envelope += (magnitude - envelope) * (magnitude > envelope ? attack : release);
        const float gain = envelope > Threshold ? std::pow(envelope / Threshold, 1 / Ratio - 1) : 1;
        compressed[i] = speech[i] / peak * gain;
    }
    return compressed;
}

/// The line goes to every channel alike.
void AddSpeech(Wave& wave, const Signal& speech) {
    const Signal line = Compressed(speech);
    wave.samples.resize(std::max(wave.samples.size(), line.size() * wave.channels));
    for (size_t i = 0; i < line.size(); ++i) {
        for (int channel = 0; channel < wave.channels; ++channel) {
            wave.samples[i * wave.channels + channel] += line[i];
        }
    }
}

/// A hall made of delay lines that feed one another.
class Hall {
public:
    static constexpr float DecaySeconds = 1.9f;

    Hall() {
        constexpr std::array<size_t, Lines> Lengths = {1499, 1889, 2381, 2699, 3163, 3571, 4001, 4549};
        for (size_t i = 0; i < Lines; ++i) {
            _lines[i].memory.resize(Lengths[i]);
            _lines[i].kept = std::pow(1e-3f, static_cast<float>(Lengths[i]) / Rate / DecaySeconds);
        }
    }

    /// The left and right echo of one frame.
    std::array<float, 2> Echo(float input) {
        constexpr float Damping = 0.45f;
        constexpr float RumbleCut = 0.025f;
        // The offset keeps the lines out of the denormal range, where arithmetic crawls.
        constexpr float Floor = 1e-12f;
        _rumble += (input - _rumble) * RumbleCut + Floor;
        std::array<float, 2> echo{};
        float sum = 0;
        for (size_t i = 0; i < Lines; ++i) {
            Line& line = _lines[i];
            line.output += (line.memory[line.at] * line.kept - line.output) * (1 - Damping);
            sum += line.output;
            echo[i % 2] += line.output / 2;
        }
        for (size_t i = 0; i < Lines; ++i) {
            Line& line = _lines[i];
            const float fed = (input - _rumble) * (i % 3 == 0 ? -0.5f : 0.5f);
            line.memory[line.at] = fed + _lines[(i + 1) % Lines].output - sum * 2 / Lines + Floor;
            line.at = line.at + 1 == line.memory.size() ? 0 : line.at + 1;
        }
        return echo;
    }

private:
    static constexpr size_t Lines = 8;

    struct Line {
        Signal memory;
        size_t at = 0;
        float kept = 0;
        float output = 0;
    };

    std::array<Line, Lines> _lines;
    float _rumble = 0;
};

void AddRoom(Wave& wave, float room) {
    wave.samples.resize(wave.samples.size() + FramesOf(Hall::DecaySeconds) * wave.channels);
    Hall hall;
    for (size_t i = 0; i < wave.samples.size(); i += wave.channels) {
        const auto echo = hall.Echo((wave.samples[i] + wave.samples[i + wave.channels - 1]) / 2);
        for (int channel = 0; channel < wave.channels; ++channel) {
            wave.samples[i + channel] += echo[channel] * room;
        }
    }
}

/// The gain that keeps every frame under the ceiling: it falls ahead of a peak, over as long as it looks ahead, and
/// rises again slowly, so that it neither clicks nor pumps.
Signal LimitingGain(const Wave& wave, float ceiling) {
    constexpr double LookAheadSeconds = 0.005;
    constexpr double RecoverySeconds = 0.05;
    const size_t frames = wave.Frames();
    const size_t ahead = FramesOf(LookAheadSeconds);
    Signal allowed(frames, 1);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < wave.channels; ++channel) {
            const float magnitude = std::abs(wave.samples[frame * wave.channels + channel]);
            allowed[frame] = std::min(allowed[frame], magnitude > ceiling ? ceiling / magnitude : 1.0f);
        }
    }
    // The least that the coming frames allow, then a slow recovery, then a mean over the look-ahead: every frame
    // that the mean takes in at a peak allows no more than the peak does.
    Signal gain(frames, 1);
    const float recovery = 1 - std::exp(-1 / static_cast<float>(RecoverySeconds * Rate));
    std::deque<size_t> rising;
    float held = 1;
    for (size_t frame = 0, next = 0; frame < frames; ++frame) {
        for (; next < std::min(frames, frame + ahead); ++next) {
            while (!rising.empty() && allowed[rising.back()] >= allowed[next]) {
                rising.pop_back();
            }
            rising.push_back(next);
        }
        while (rising.front() < frame) {
            rising.pop_front();
        }
        held = std::min(allowed[rising.front()], held + (1 - held) * recovery);
        gain[frame] = held;
    }
    // Before the first frame the gain is taken to be the first frame's, which allows no more than what follows.
    Signal smooth(frames);
    auto sum = static_cast<double>(ahead) * gain.front();
    for (size_t frame = 0; frame < frames; ++frame) {
        sum += gain[frame] - (frame >= ahead ? gain[frame - ahead] : gain.front());
        smooth[frame] = static_cast<float>(sum / static_cast<double>(ahead));
    }
    return smooth;
}

/// A shelf that lifts everything above `hertz` by `decibels`, with the cookbook's gentlest slope.
void LiftTreble(Wave& wave, float hertz, float decibels) {
    const double gain = std::pow(10.0, decibels / 40.0);
    const double omega = 2 * std::numbers::pi * hertz / Rate;
    const double c = std::cos(omega);
    const double alpha = std::sin(omega) / std::sqrt(2.0);
    const double root = 2 * std::sqrt(gain) * alpha;
    const double a0 = (gain + 1) - (gain - 1) * c + root;
    const std::array<double, 3> b = {gain * ((gain + 1) + (gain - 1) * c + root) / a0,
                                     -2 * gain * ((gain - 1) + (gain + 1) * c) / a0,
                                     gain * ((gain + 1) + (gain - 1) * c - root) / a0};
    const std::array<double, 2> a = {2 * ((gain - 1) - (gain + 1) * c) / a0, ((gain + 1) - (gain - 1) * c - root) / a0};
    for (int channel = 0; channel < wave.channels; ++channel) {
        double first = 0;
        double second = 0;
        for (size_t i = static_cast<size_t>(channel); i < wave.samples.size(); i += wave.channels) {
            const double input = wave.samples[i];
            const double output = b[0] * input + first;
            first = b[1] * input - a[0] * output + second;
            second = b[2] * input - a[1] * output;
            wave.samples[i] = static_cast<float>(output);
        }
    }
}

/// Brings the wave to its standard's integrated loudness and its level.
void ScaleToLoudness(Wave& wave, double standard, float level) {
    const double loudness = Engine::IntegratedLoudness(wave.samples, wave.channels);
    if (std::isfinite(loudness)) {
        const double wanted = standard + 20 * std::log10(static_cast<double>(level));
        const auto gain = static_cast<float>(std::pow(10.0, (wanted - loudness) / 20));
        std::ranges::for_each(wave.samples, [gain](float& sample) { sample *= gain; });
    }
}

/// Keeps every peak under the ceiling, and gives whether it was reached. A loop is only ever turned down as a whole, so
/// that its seam stays as it was; anything else is limited.
bool KeepHeadroom(Wave& wave, float ceiling) {
    const float peak = std::abs(std::ranges::max(wave.samples, {}, [](float sample) { return std::abs(sample); }));
    if (peak <= ceiling) {
        return false;
    }
    if (wave.loopStart) {
        const float gain = ceiling / peak;
        std::ranges::for_each(wave.samples, [gain](float& sample) { sample *= gain; });
        return true;
    }
    const Signal limit = LimitingGain(wave, ceiling);
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        wave.samples[i] *= limit[i / wave.channels];
    }
    return true;
}

/// Limiting takes away some loudness, so the wave is brought up and limited again a few times.
void BringToLoudness(Wave& wave, const Score& score) {
    constexpr int Rounds = 6;
    for (int round = 0; round < Rounds && KeepHeadroom(wave, score.ceiling); ++round) {
        ScaleToLoudness(wave, score.standard, score.level);
    }
    KeepHeadroom(wave, score.ceiling);
}

void TrimSilence(Wave& wave) {
    size_t frames = wave.Frames();
    while (frames > 1 && std::abs(wave.samples[(frames - 1) * wave.channels]) < Inaudible &&
           std::abs(wave.samples[frames * wave.channels - 1]) < Inaudible) {
        --frames;
    }
    wave.samples.resize(std::max<size_t>(frames, 1) * wave.channels);
}

/// Limiting lifts what rings on at the end a little, so the last moments fade to exactly 0.
void FadeOut(Wave& wave) {
    constexpr double FadeSeconds = 0.01;
    const size_t frames = std::min<size_t>(FramesOf(FadeSeconds), wave.Frames());
    for (size_t i = 0; i < frames; ++i) {
        const float gain = Smooth(static_cast<float>(i) / static_cast<float>(frames));
        for (int channel = 0; channel < wave.channels; ++channel) {
            wave.samples[(wave.Frames() - 1 - i) * wave.channels + channel] *= gain;
        }
    }
}

/// Starts the next round under what still rings of this one. From where that has died away the wave repeats exactly.
void CloseLoop(Wave& wave, double seconds) {
    constexpr double ShortestLeadIn = 0.1;
    const size_t round = FramesOf(seconds) * wave.channels;
    wave.samples.resize(std::max(wave.samples.size(), round + FramesOf(ShortestLeadIn) * wave.channels));
    for (size_t i = round; i < wave.samples.size(); ++i) {
        wave.samples[i] += wave.samples[i - round];
    }
    wave.loopStart = static_cast<int>((wave.samples.size() - round) / wave.channels);
}

} // namespace

Wave Synthesise(const Score& score) {
    Wave wave = MixNotes(score);
    if (score.speech) {
        AddSpeech(wave, Speak(*score.speech));
    }
    if (score.room > 0) {
        AddRoom(wave, score.room);
    }
    if (score.treble != 0) {
        constexpr float ShelfHertz = 1500;
        LiftTreble(wave, ShelfHertz, score.treble);
    }
    // Brought near its loudness first, so that what is cut off as silence is silent at the loudness heard.
    ScaleToLoudness(wave, score.standard, score.level);
    TrimSilence(wave);
    // A loop is limited before it is closed, so that its seam needs no limiting; what rings over the seam adds only a
    // little, and the whole is turned down if it reaches the ceiling.
    BringToLoudness(wave, score);
    if (score.loopSeconds) {
        CloseLoop(wave, *score.loopSeconds);
        ScaleToLoudness(wave, score.standard, score.level);
        KeepHeadroom(wave, score.ceiling);
    } else {
        TrimSilence(wave);
        FadeOut(wave);
    }
    return wave;
}

} // namespace Pack
