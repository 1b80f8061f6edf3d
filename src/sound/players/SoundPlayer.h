#pragma once

#include "Prelude.h"
#include "engine/audio/AudioSource.h"

namespace Tamsel {

/// The game's handle on one sound source: it starts, stops and shapes it, and remembers what it started last.
class SoundPlayer {
public:
    explicit SoundPlayer(Ref<AudioSource> source);
    virtual ~SoundPlayer() = default;

    /// Forgets the sheet.
    virtual void Reset() { _source->SetCueSheetName({}); }

    /// A sheet or cue that is missing plays nothing, but its name is kept all the same.
    virtual void Play(const std::string& cueSheetName, const std::string& cueName);

    /// Forgets the cue and keeps the sheet.
    void Stop();
    void Pause() { _source->SetPaused(true); }
    void Resume() { _source->SetPaused(false); }
    void SetAisacControl(const std::string& controlName, float value) { _source->SetControl(controlName, value); }

    AudioPlayback::Status Status() const { return _playback.GetStatus(); }
    bool IsUse() const { return Status() == AudioPlayback::Status::Playing; }
    /// How long its last cue has played.
    double Seconds() const { return _playback.Seconds(); }
    const std::string& CueSheetName() const { return _source->CueSheetName(); }
    const std::string& CueName() const { return _source->CueName(); }
    const Ref<AudioSource>& Source() const { return _source; }
    float Volume() const { return _source->Volume(); }
    void SetVolume(float volume) { _source->SetVolume(volume); }

    template <class... Args> void LogFormat(fmt::format_string<Args...> format, Args&&... args) const {
        if (IsShowLog) {
            WriteLog(fmt::format(format, std::forward<Args>(args)...));
        }
    }

    bool IsShowLog = false;

protected:
    virtual std::string_view Tag() const = 0;
    virtual std::string_view LogColorCode() const = 0;

    Ref<AudioSource> _source;

private:
    void WriteLog(std::string_view message) const;

    AudioPlayback _playback;
};

} // namespace Tamsel
