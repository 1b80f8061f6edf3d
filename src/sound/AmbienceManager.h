#pragma once

#include "sound/SoundAssets.h"
#include "sound/sheets/CueSheetEnums.h"
#include "util/instances/SingltonSafe.h"

namespace Tamsel {

class AmbiencePlayer;

ENUM(AmbienceCategory, int32_t, PRELOAD, TITLE, COMMON, STORY);

/// The sheet that holds one category's ambience.
struct AmbienceSourceSetting {
    AmbienceCategory Category{};
    Tamsel::CueSheetId CueSheetId{};
    RECORD(AmbienceSourceSetting, Category, CueSheetId);
};

/// Plays the ambient sound behind a screen, on one player. A category without a setting throws.
class AmbienceManager final : public SingltonSafe<AmbienceManager> {
    DESCRIBED(AmbienceManager, Component);

public:
    /// For the SoundManager's start-up.
    void Init();
    void LoadCueSheet(AmbienceCategory category);
    void UnloadCueSheet(AmbienceCategory category);

    /// Starts the cue anew even if it is playing. Does nothing before Init.
    void Play(AmbienceCategory category, std::string_view cueName);
    void Stop();

    void PlayCommon(std::string_view cueName) { Play(AmbienceCategory::COMMON, cueName); }
    void PlayCommon(SoundAssets::AMBIENCE cue) { PlayCommon(EnumName(cue)); }
    void PlayTitle(SoundAssets::TITLE cue) { Play(AmbienceCategory::TITLE, EnumName(cue)); }
    void PlayStory(std::string_view cueName) { Play(AmbienceCategory::STORY, cueName); }

private:
    std::vector<AmbienceSourceSetting> _settings;
    std::shared_ptr<AmbiencePlayer> _player;
};

} // namespace Tamsel
