#pragma once

#include "engine/audio/AudioPlayback.h"
#include "engine/audio/SoundParameters.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one cue at a time. Its volume, pan, controls and pause hold for that cue and for every later one.
class AudioSource : public Component {
    DESCRIBED(AudioSource, Component);

public:
    const std::string& CueSheetName() const { return _cueSheet; }
    void SetCueSheetName(std::string name) { _cueSheet = std::move(name); }
    const std::string& CueName() const { return _cue; }
    void SetCueName(std::string name) { _cue = std::move(name); }

    /// Starts a cue of the source's sheet in place of what it was playing. A missing sheet or cue is silent.
    AudioPlayback Play(const std::string& cueName);
    void Stop();

    /// Starts the cue that the source names.
    void PlayOwnCue() { Play(_cue); }

    /// The cue started last. It reads as removed once it has ended or been stopped.
    const AudioPlayback& Playback() const { return _playback; }

    bool IsPaused() const { return _parameters.paused; }
    void SetPaused(bool paused);
    float Volume() const { return _parameters.volume; }
    void SetVolume(float volume);

    /// Degrees; negative is left.
    float Pan() const { return _parameters.pan; }
    void SetPan(float degrees);

    /// Sets a parameter control of the configuration file.
    void SetControl(const std::string& name, float value);
    std::optional<float> Control(const std::string& name) const;

    /// Drops what is meant for one playback only, which is the pause.
    void ResetParameters() { SetPaused(false); }

    /// Stops, and forgets its sheet, cue, parameters and playback, as a source just added.
    void Renew();

    /// Lets changed parameters be heard now rather than at the end of the frame.
    void ApplyParameters();

protected:
    void WhenDestroyed() override { Stop(); }

private:
    void ShareParameters();

    std::string _cueSheet;
    std::string _cue;
    SoundParameters _parameters;
    AudioPlayback _playback;
};

} // namespace Engine
