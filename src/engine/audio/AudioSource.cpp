/*
 * Keeps the source's own set of parameters, which outlasts its playbacks, and a weak handle to the
 * sound started last. A setter changes the source's set and then copies all of it into that sound,
 * if it still plays; the mixer works it into the voice in its next advance, or at once through
 * ApplyParameters.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(AudioSource) {
    FIELDS(_cueSheet, _cue);
    METHODS(Play, PlayOwnCue, Stop);
}

AudioPlayback AudioSource::Play(const std::string& cueName) {
    // Stopping comes first: were the same cue still in its first moment, the mixer would take the
    // new start for a duplicate and leave it out.
    Stop();
    _playback = Mixer::Current().Play(_cueSheet, cueName, _parameters);
    return _playback;
}

void AudioSource::Stop() {
    _playback.Stop();
}

void AudioSource::Renew() {
    Stop();
    _cueSheet.clear();
    _cue.clear();
    _parameters = {};
    _playback = {};
}

void AudioSource::SetPaused(bool paused) {
    _parameters.paused = paused;
    ShareParameters();
}

void AudioSource::SetVolume(float volume) {
    _parameters.volume = volume;
    ShareParameters();
}

void AudioSource::SetPan(float degrees) {
    _parameters.pan = degrees;
    ShareParameters();
}

void AudioSource::SetControl(const std::string& name, float value) {
    _parameters.controls[name] = value;
    ShareParameters();
}

std::optional<float> AudioSource::Control(const std::string& name) const {
    const auto found = _parameters.controls.find(name);
    return found == _parameters.controls.end() ? std::nullopt : std::optional(found->second);
}

void AudioSource::ApplyParameters() {
    if (const auto sound = _playback._sound.lock()) {
        Mixer::Current().Reshape(*sound);
    }
}

void AudioSource::ShareParameters() {
    if (const auto sound = _playback._sound.lock()) {
        sound->parameters = _parameters;
    }
}

} // namespace Engine
