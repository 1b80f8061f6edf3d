/*
 * Holds the list of playing sounds, each with a clock of its own that runs even without an output.
 * Play finds a cue and opens its wave; Start settles the ducking, begins the voice and files the
 * sound. Once a frame Advance moves the ducks, reshapes the voices, moves the clocks on and
 * reports the markers passed. ShapeOf brings volume, buses, ducking and controls together, and
 * Reshape tells the output only of changes. Handles refer to sounds weakly, so a sound taken off
 * the list reads as removed.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

constexpr float SlowestSpeed = 0.1f;
constexpr float FastestSpeed = 2;
constexpr float DuckPerSecond = 2;
constexpr int MillisecondsPerSecond = 1000;
constexpr double SameMomentSeconds = 0.05;

PerRun<Mixer> mixer;

double SecondsOf(int frames) {
    return static_cast<double>(frames) / SampleRate;
}

void CollectMarkers(const Cue& cue, double from, double to, std::vector<std::string>& events) {
    for (const CueMarker& marker : cue.markers) {
        // The start counts and the end does not, so a marker on the border of two frames is
        // reported once. Marker 7 at 1.5 s is sent as 1500, 7 and the cue's name, parted by tabs.
        if (marker.seconds >= from && marker.seconds < to) {
            events.push_back(fmt::format("{}\t{}\t{}", Math::RoundToInt(marker.seconds * MillisecondsPerSecond),
                                         marker.id, cue.name));
        }
    }
}

/// Moves the sound on by one frame. False once it has ended.
bool AdvanceSound(PlayingSound& sound, std::vector<std::string>& events) {
    if (sound.parameters.paused) {
        return true;
    }
    const double from = sound.seconds;
    // The clock runs at the voice's speed, so that markers keep to what is heard.
    sound.seconds += Time::UnscaledDelta() * sound.shape.speed;
    CollectMarkers(sound.cue, from, sound.seconds, events);

    const double end = SecondsOf(sound.cue.frames);
    if (sound.seconds >= end && sound.cue.loopStart) {
        const double loopStart = SecondsOf(*sound.cue.loopStart);
        // A cue of 2 s that loops from 0.5 s and has reached 2.3 s goes on at 0.5 + 0.3 = 0.8 s.
        // The remainder also brings back a step longer than the loop. The markers from the loop's
        // start to there are then collected as well.
        sound.seconds = loopStart + std::fmod(sound.seconds - end, end - loopStart);
        CollectMarkers(sound.cue, loopStart, sound.seconds, events);
    }
    return sound.seconds < end;
}

} // namespace

Mixer& Mixer::Current() {
    return *mixer;
}

Mixer::Mixer() {
    Runtime::At(Phase::Media).Add(this, &Mixer::Advance);
}

bool Mixer::SetOutput(std::unique_ptr<AudioOutput> (*open)()) {
    // The old output is gone before `open` is called, so the two do not exist side by side.
    SetOutput(std::unique_ptr<AudioOutput>());
    return SetOutput(open());
}

bool Mixer::SetOutput(std::unique_ptr<AudioOutput> output) {
    // Voice numbers mean something only to the output that gave them. The sounds stay listed and
    // their clocks run on, but they are not started again on the new output.
    for (const auto& sound : _sounds) {
        sound->voice = AudioOutput::NoVoice;
    }
    _output.reset();
    _output = std::move(output);
    return _output != nullptr;
}

float Mixer::BusVolume(const std::string& bus) const {
    const auto found = _busVolumes.find(bus);
    return found == _busVolumes.end() ? 1 : found->second;
}

void Mixer::SetBusVolume(const std::string& bus, float volume) {
    _busVolumes[bus] = volume;
    for (const auto& sound : _sounds) {
        Reshape(*sound);
    }
}

std::shared_ptr<const CueSheet> Mixer::FindSheet(const std::string& name) const {
    const auto found = _sheets.find(name);
    return found == _sheets.end() ? nullptr : found->second;
}

void Mixer::AddSheet(const std::string& name, std::shared_ptr<const CueSheet> sheet) {
    RemoveSheet(name);
    _sheets[name] = std::move(sheet);
}

void Mixer::RemoveSheet(const std::string& name) {
    const auto removed = _sheets.extract(name);
    if (!removed) {
        return;
    }
    // Walks a copy, because Stop erases from the list. The copy also keeps each sound alive while
    // Stop uses it.
    for (const auto& sound : std::vector(_sounds)) {
        if (sound->sheet == removed.mapped()) {
            Stop(*sound);
        }
    }
}

AudioPlayback Mixer::Play(const std::string& sheetName, std::string_view cueName, const SoundParameters& parameters) {
    const auto sheet = FindSheet(sheetName);
    const Cue* cue = sheet ? sheet->Find(cueName) : nullptr;
    if (!cue) {
        Log::Debug("No cue \"{}\" in {} sheet \"{}\".", cueName, sheet ? "the" : "the unloaded", sheetName);
        return {};
    }
    // The same wave started twice in one moment adds up in step, as loud as two cues together and no richer: the
    // second is left out.
    const bool isStarting = std::ranges::any_of(_sounds, [&](const auto& sound) {
        return sound->sheet == sheet && sound->cue.name == cue->name && sound->seconds < SameMomentSeconds;
    });
    if (isStarting) {
        return {};
    }
    if (!_output) {
        // Without an output no wave is opened, yet the sound is filed, so its status, time and
        // markers work as usual.
        return Start({.cue = *cue, .sheet = sheet, .parameters = parameters}, nullptr);
    }
    std::unique_ptr<SampleStream> stream = sheet->OpenStream(*cue);
    if (!stream) {
        DamagedSheetEvents(sheetName);
    }
    // After a damaged wave the stream is null, and the sound runs its length without a voice.
    return Start({.cue = *cue, .sheet = sheet, .parameters = parameters}, std::move(stream));
}

AudioPlayback Mixer::Play(std::unique_ptr<SampleStream> stream, double seconds, const std::string& bus) {
    // A bare stream gets a cue with only a bus and a length, so bus volumes and sinking apply to
    // it as to other sounds.
    return Start({.cue = {.bus = bus, .frames = Math::CeilToInt(seconds * SampleRate)}}, std::move(stream));
}

AudioPlayback Mixer::Start(PlayingSound sound, std::unique_ptr<SampleStream> stream) {
    // What the new sound sinks is down before its first sample, and so is the new sound under what plays: gliding
    // there from full gain would let their first peaks add up.
    for (const auto& other : _sounds) {
        // Only ever lowers: with a sink of 0.4, a duck of 1 drops to 0.4 at once and one of 0.3
        // stays. `duckOthers` is not looked at here; it glides in through Advance.
        if (const float sink = SinkOf(sound, *other); sink < other->duck) {
            other->duck = sink;
            Reshape(*other);
        }
        sound.duck = std::min(sound.duck, SinkOf(*other, sound));
    }
    // Taken once the duck is settled, and kept as what later reshapes are compared with.
    sound.shape = ShapeOf(sound);
    if (_output && stream) {
        sound.voice = _output->Start(std::move(stream), sound.shape);
    }
    return AudioPlayback(_sounds.emplace_back(std::make_shared<PlayingSound>(std::move(sound))));
}

void Mixer::Reshape(PlayingSound& sound) {
    const VoiceShape shape = ShapeOf(sound);
    // The exchange comes first in the condition, so the new shape is stored even when there is no
    // output; the clock reads its speed.
    if (std::exchange(sound.shape, shape) != shape && _output) {
        _output->Reshape(sound.voice, shape);
    }
}

void Mixer::Stop(const PlayingSound& sound) {
    if (_output) {
        _output->FadeOut(sound.voice, sound.cue.releaseSeconds);
    }
    // This may destroy `sound`, so it is not used afterwards, and a caller must hold its own
    // pointer if it goes on using it. The output finishes the fade without the mixer.
    std::erase_if(_sounds, [&](const auto& other) { return other.get() == &sound; });
}

void Mixer::StopAll() {
    for (const auto& sound : std::vector(_sounds)) {
        Stop(*sound);
    }
}

VoiceShape Mixer::ShapeOf(const PlayingSound& sound) const {
    const SoundParameters& asked = sound.parameters;
    VoiceShape shape{
        .gain = asked.volume * sound.duck * BusVolume(sound.cue.bus), .pan = asked.pan, .paused = asked.paused};
    if (const auto bus = _configuration.buses.find(sound.cue.bus); bus != _configuration.buses.end()) {
        shape.gain *= bus->second;
    }
    for (const std::string& control : sound.cue.controls) {
        // A control acts only if the cue lists it and the sound's parameters set it.
        if (const auto value = asked.controls.find(control); value != asked.controls.end()) {
            _configuration.ApplyControl(control, value->second, shape);
        }
    }
    // Clamped after all controls have multiplied in, as several together can leave the range. The
    // lower limit also keeps the clock moving.
    shape.speed = Math::Clamp(shape.speed, SlowestSpeed, FastestSpeed);
    return shape;
}

float Mixer::DuckWantedFor(const PlayingSound& sound) const {
    float duck = 1;
    for (const auto& other : _sounds) {
        if (other.get() == &sound) {
            continue;
        }
        if (other->cue.bus == sound.cue.bus) {
            // The lowest gain wins and they do not multiply: 0.5 and 0.3 give 0.3, not 0.15.
            duck = std::min(duck, other->cue.duckOthers);
        }
        duck = std::min(duck, SinkOf(*other, sound));
    }
    return duck;
}

// The order matters: the outer table is looked up by the bus that sinks others, the inner by the
// bus that is sunk. A pair not listed gives 1, no sinking.
float Mixer::SinkOf(const PlayingSound& sinking, const PlayingSound& sunk) const {
    const auto buses = _configuration.sinks.find(sinking.cue.bus);
    if (buses == _configuration.sinks.end()) {
        return 1;
    }
    const auto gain = buses->second.find(sunk.cue.bus);
    return gain == buses->second.end() ? 1 : gain->second;
}

void Mixer::Advance() {
    for (const auto& sound : _sounds) {
        // At 2 per second, going from 1 to 0.5 takes a quarter of a second, and so does the way
        // back. Sounds that end in this frame still count, as they are erased only below.
        sound->duck = Math::MoveTowards(sound->duck, DuckWantedFor(*sound), DuckPerSecond * Time::UnscaledDelta());
        Reshape(*sound);
    }

    // A sound whose time is up is only forgotten: its voice runs out by itself, a moment later than the frames say.
    std::vector<std::string> events;
    std::erase_if(_sounds, [&](const auto& sound) { return !AdvanceSound(*sound, events); });
    // Sent after the erase is done, so that a listener that starts or stops a sound does not
    // change the list while it is being walked.
    for (const std::string& event : events) {
        SequencerEvents(event);
    }
}

} // namespace Engine
