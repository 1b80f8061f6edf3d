#pragma once

#include "engine/audio/AudioConfiguration.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/CueSheet.h"
#include "engine/audio/SoundParameters.h"
#include "engine/core/Event.h"

namespace Engine {

/// A sound from its start to its end.
struct PlayingSound {
    Cue cue;

    /// Null for a movie's sound.
    std::shared_ptr<const CueSheet> sheet;
    SoundParameters parameters;
    double seconds = 0;
    float duck = 1;
    VoiceShape shape;
    AudioOutput::VoiceId voice = AudioOutput::NoVoice;
};

/// Keeps the sheets, the buses and what is playing. Sounds run on the frames' unscaled time, so they last as long
/// with an output as without one. Game code goes through Audio.h and AudioSource.
class Mixer : public Trackable {
public:
    static Mixer& Current();

    Mixer();

    /// Closes the present output before `open` is called. False when that gives none.
    bool SetOutput(std::unique_ptr<AudioOutput> (*open)());
    /// Closes the present output and takes this one. False when it is null.
    bool SetOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput* Output() const { return _output.get(); }

    void Configure(AudioConfiguration configuration) { _configuration = std::move(configuration); }
    float BusVolume(const std::string& bus) const;
    void SetBusVolume(const std::string& bus, float volume);

    std::shared_ptr<const CueSheet> FindSheet(const std::string& name) const;
    void AddSheet(const std::string& name, std::shared_ptr<const CueSheet> sheet);
    void RemoveSheet(const std::string& name);

    /// An unknown sheet or cue gives an empty playback, and so does a cue of that sheet that began playing within the
    /// last 50 ms.
    AudioPlayback Play(const std::string& sheetName, std::string_view cueName, const SoundParameters& parameters);

    /// Plays sound that belongs to no sheet, for at most `seconds`.
    AudioPlayback Play(std::unique_ptr<SampleStream> stream, double seconds, const std::string& bus);

    /// Lets changes of the sound's parameters be heard now rather than at the end of the frame.
    void Reshape(PlayingSound& sound);
    void Stop(const PlayingSound& sound);
    void StopAll();

    Event<const std::string&> SequencerEvents;
    Event<const std::string&> DamagedSheetEvents;

private:
    AudioPlayback Start(PlayingSound sound, std::unique_ptr<SampleStream> stream);
    VoiceShape ShapeOf(const PlayingSound& sound) const;
    /// The gain that `sinking` asks of `sunk` by their buses: 1 where the configuration names no sink.
    float SinkOf(const PlayingSound& sinking, const PlayingSound& sunk) const;
    float DuckWantedFor(const PlayingSound& sound) const;
    void Advance();

    std::unique_ptr<AudioOutput> _output;
    AudioConfiguration _configuration;
    std::map<std::string, float> _busVolumes;
    std::map<std::string, std::shared_ptr<const CueSheet>> _sheets;
    std::vector<std::shared_ptr<PlayingSound>> _sounds;
};

} // namespace Engine
