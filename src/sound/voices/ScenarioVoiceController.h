#pragma once

#include "Prelude.h"
#include "sound/sheets/DownloadedSheetSetting.h"

namespace Tamsel {

class SePlayer;

/// Plays the spoken lines of one story, one at a time. They come with the sounds, not with the voices, and play on
/// the sound effects' players.
class ScenarioVoiceController : public Trackable {
public:
    using ScenarioSeLoadSetting = DownloadedSheetSetting;

    static Ref<ScenarioVoiceController> Instance() { return *_instance; }

    /// Loads the story's sheet; Dispose unloads it.
    void Init(int scenarioId);
    void Dispose();

    void Play(const std::string& cueName);
    void Stop();

private:
    static PerRun<ScenarioVoiceController> _instance;

    std::string _cueSheetName;
    std::shared_ptr<SePlayer> _player;
};

} // namespace Tamsel
