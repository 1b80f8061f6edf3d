#pragma once

#include "sound/BusVolume.h"
#include "sound/SoundAssets.h"
#include "sound/sheets/CueSheetEnums.h"
#include "util/instances/SingltonSafe.h"

namespace Tamsel {

class BgmPlayer;

ENUM(BgmCategory, int32_t, PRELOAD, TITLE, INTRODUCTION, COMMON, STORY, BATTLE);

/// The sheet that holds one category's music.
struct BgmSourceSetting {
    BgmCategory Category{};
    Tamsel::CueSheetId CueSheetId{};
    std::string CueSheetName;
    RECORD(BgmSourceSetting, Category, CueSheetId);
};

/// Plays the screens' music on one player and a battle's fever music on another. A category without a setting throws.
class BgmManager final : public SingltonSafe<BgmManager> {
    DESCRIBED(BgmManager, Component);

public:
    static constexpr char SaveKey[] = "VOLUME_BGM";

    /// For the SoundManager's start-up.
    void Init();
    void LoadCueSheet(BgmCategory category);
    void UnloadCueSheet(BgmCategory category);

    // Asking for the cue that is already set does nothing, whatever the sheet: that carries music across screens.
    void Play(BgmCategory category, std::string_view cueName, bool needsPrevBgmStop = true);
    void Play(const std::string& cueSheetName, std::string_view cueName, bool needsPrevBgmStop = true);

    /// Stops both players.
    void Stop();

    void PlayCommon(std::string_view cueName) { Play(BgmCategory::COMMON, cueName); }
    void PlayCommon(SoundAssets::BGM cue) { PlayCommon(EnumName(cue)); }
    void PlayTitle(SoundAssets::TITLE cue) { Play(BgmCategory::TITLE, EnumName(cue)); }
    void PlayIntroduction(std::string_view cueName) { Play(BgmCategory::INTRODUCTION, cueName); }
    void PlayStory(std::string_view cueName) { Play(BgmCategory::STORY, cueName); }
    void PlayBattle(std::string_view cueName) { Play(BgmCategory::BATTLE, cueName); }

    /// Always starts from the beginning, and leaves the main music playing.
    void PlayBattleFever(const std::string& cueName);
    void StopBattleFever();

    /// Reaches the main player, whatever the category.
    void SetAisacControl(BgmCategory category, const std::string& controlName, float value);

    void SetVolume(float volume) { _volume.Set(volume); }
    float GetVolume() const { return _volume.Get(); }
    void SaveVolume() const { _volume.Save(); }

    bool IsShowLog = false;

private:
    std::shared_ptr<BgmPlayer> RenewPlayer(const std::shared_ptr<BgmPlayer>& old) const;
    void LoadVolume() { _volume.Load(); }
    void RequireInit() const;

    std::vector<BgmSourceSetting> _settings;
    std::shared_ptr<BgmPlayer> _player;
    std::shared_ptr<BgmPlayer> _feverPlayer;
    std::map<BgmCategory, BgmSourceSetting> _settingMap;
    BusVolume _volume{SoundBusCategory::BGM, SaveKey};
};

} // namespace Tamsel
