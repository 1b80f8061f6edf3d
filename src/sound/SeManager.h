/*
 * Offers one entry point for sound effects: a category selects the cue sheet, a cue name selects
 * the sound, and a pool supplies the player. The shorthand methods fix the category and end in the
 * general Play or Stop, so a change there reaches them all. Volume calls go to a BusVolume and do
 * not touch the pool.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "sound/BusVolume.h"
#include "sound/SoundAssets.h"
#include "sound/players/PlayerPool.h"
#include "sound/players/SePlayer.h"
#include "sound/sheets/CueSheetEnums.h"
#include "util/instances/SingltonSafe.h"

namespace Tamsel {

// The order gives the values, from 0 for PRELOAD to 7 for INTRO_BATTLE, so a member inserted in
// the middle shifts those after it.
ENUM(SeCategory, int32_t, PRELOAD, TITLE, INTRODUCTION, COMMON, GACHA, STORY, BATTLE, INTRO_BATTLE);

/// The sheet that holds one category's effects.
struct SeSourceSetting {
    SeCategory Category{};
    Tamsel::CueSheetId CueSheetId{};
    // Not part of the RECORD below: it stays empty until Init derives it from CueSheetId.
    std::string CueSheetName;
    RECORD(SeSourceSetting, Category, CueSheetId);
};

/// Plays every sound effect, on a pool of players. A category without a setting throws; pans are in degrees.
class SeManager final : public SingltonSafe<SeManager> {
    DESCRIBED(SeManager, Component);

public:
    static constexpr char SaveKey[] = "VOLUME_SE";

    /// For the SoundManager's start-up.
    void Init();
    void LoadCueSheet(SeCategory category);
    void UnloadCueSheet(SeCategory category);

    // Gives out a player without applying the stored controls; that is done in Play. EnemySEPlayer
    // and BishamonSEManager use this to name a sheet directly, with no category.
    std::shared_ptr<SePlayer> FindOrCreatePlayer() { return _players.FindOrCreate(Owner()); }
    // The returned player lets the caller act on this one effect. The shorthands below discard it,
    // so their sounds can be stopped only by name, by category or all together.
    std::shared_ptr<SePlayer> Play(SeCategory category, std::string_view cueName, float pan = 0);
    void Stop(SeCategory category, std::string_view cueName);
    void Stop(SeCategory category);
    void StopAll() { _players.StopAll(); }

    void PlayCommon(std::string_view cueName, float pan = 0) { Play(SeCategory::COMMON, cueName, pan); }
    // The member's name is the cue's name, so renaming a member changes which cue is asked for.
    void PlayCommon(SoundAssets::SE cue, float pan = 0) { PlayCommon(EnumName(cue), pan); }
    void PlayTitle(SoundAssets::TITLE cue, float pan = 0) { Play(SeCategory::TITLE, EnumName(cue), pan); }
    void PlayTitleTap() { PlayTitle(SoundAssets::TITLE::SE047); }
    void PlayTitleCancel() { PlayTitle(SoundAssets::TITLE::SE048); }
    void PlayIntroduction(std::string_view cueName, float pan = 0) { Play(SeCategory::INTRODUCTION, cueName, pan); }
    void PlayStory(std::string_view cueName, float pan = 0) { Play(SeCategory::STORY, cueName, pan); }
    void PlayBattle(std::string_view cueName, float pan = 0) { Play(SeCategory::BATTLE, cueName, pan); }
    void PlayGacha(std::string_view cueName, float pan = 0) { Play(SeCategory::GACHA, cueName, pan); }
    void StopIntroduction(std::string_view cueName) { Stop(SeCategory::INTRODUCTION, cueName); }
    void StopStory(std::string_view cueName) { Stop(SeCategory::STORY, cueName); }
    // Stops whatever plays from the story sheet, while the overload above stops a single cue.
    void StopStory() { Stop(SeCategory::STORY); }
    void StopAllGacha() { Stop(SeCategory::GACHA); }

    /// Sets the control on every player. Effects that start later get the first value that the name was ever given,
    /// which is its resting value.
    void SetAisacControlAllPlayer(const std::string& controlName, float value);

    void SetVolume(float volume) { _volume.Set(volume); }
    float GetVolume() const { return _volume.Get(); }
    void SaveVolume() const { _volume.Save(); }

private:
    void LoadVolume() { _volume.Load(); }

    // How many players Init asks the pool to reserve; 10 unless the described field is given
    // another value.
    int _playerReserveNum = 10;
    std::vector<SeSourceSetting> _settings;
    PlayerPool<SePlayer> _players;
    // Copies of the rows by category, made in Init. A later change to _settings does not show here
    // until Init runs again.
    std::map<SeCategory, SeSourceSetting> _settingMap;
    // The first value given for each control name; Play applies them all to its player.
    OrderedMap<std::string, float> _aisacValues;
    BusVolume _volume{SoundBusCategory::SE, SaveKey};
};

} // namespace Tamsel
