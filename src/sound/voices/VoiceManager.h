#pragma once

#include "sound/BusVolume.h"
#include "sound/download/BaseSoundDownloaderSetting.h"
#include "sound/players/PlayerPool.h"
#include "sound/players/VoicePlayer.h"
#include "util/instances/SingltonSafe.h"

#include <set>

namespace Tamsel {

class MediaDownloader;

/// Owns the voice players and the voice files, which the player may decline to download.
class VoiceManager final : public SingltonSafe<VoiceManager> {
    DESCRIBED(VoiceManager, Component);

public:
    class VoiceDownloaderSetting final : public BaseSoundDownloaderSetting {
    public:
        MediaFileCategory Category() const override { return MediaFileCategory::Voice; }
        std::string HashFilePrefix() const override { return "voices_"; }
        std::string ListName() const override { return "VoiceList"; }
        std::string LocalFolderName() const override { return "Voices"; }
    };

    static constexpr char SaveKey[] = "VOLUME_VOICE";

    /// For the SoundManager's start-up.
    void Init();

    /// Unloads and forgets the characters' sheets.
    void Dispose();

    /// Null before the first start-up.
    const std::shared_ptr<MediaDownloader>& Downloader() const { return _downloader; }

    /// Every sheet is refused until the voices have been downloaded.
    bool LoadCueSheet(const std::string& cueSheetName);
    bool UnloadCueSheet(const std::string& cueSheetName);

    std::shared_ptr<VoicePlayer> FindOrCreatePlayer() { return _players.FindOrCreate(Owner()); }
    bool IsPlaying() const;
    bool IsPlaying(const std::string& cueSheetName) const;
    /// Whether a line that began on the screen that shows now is still being said.
    bool IsSpeakingHere() const;
    void Stop(const std::string& cueSheetName) { _players.StopSheet(cueSheetName); }

    /// A line of a sheet that speaks with one voice at a time: a character's or a staff member's, or a window's whose
    /// presenters take turns. Its line that is still being said ends first, so that nobody talks over themselves or
    /// the one before them. On a free player, as every voice is.
    std::shared_ptr<VoicePlayer> PlaySpeakerLine(const std::string& cueSheetName, const std::string& cueName,
                                                 float pan = 0) {
        Stop(cueSheetName);
        std::shared_ptr<VoicePlayer> player = FindOrCreatePlayer();
        player->Play(cueSheetName, cueName, pan);
        return player;
    }
    void StopAll() { _players.StopAll(); }
    /// Stops the lines that have been going on for a moment, and leaves those that begin together now.
    void StopEarlierLines();

    /// A new screen begins: the lines that are still being said are the last screen's, and neither hold up the new
    /// screen's lines nor go on under them.
    void BeginScreen() { ++_screen; }
    int Screen() const { return _screen; }
    /// For a line that begins: the last screens' lines end, and the line is counted as this screen's.
    void BeginLine(VoicePlayer& player);

    void SetVolume(float volume) { _volume.Set(volume); }
    float GetVolume() const { return _volume.Get(); }
    void SaveVolume() const { _volume.Save(); }

    std::optional<std::string> GetLocalFilePath(const std::string& fileName) const {
        return _downloaderSetting->GetLocalFilePath(fileName);
    }
    std::optional<std::string> GetIncludesFilePath(const std::string& fileName) const {
        return _downloaderSetting->GetIncludesFilePath(fileName);
    }

    int ReservePlayerNum = 5;

private:
    Routine InitCoroutine();
    void LoadVolume() { _volume.Load(); }

    std::shared_ptr<const VoiceDownloaderSetting> _downloaderSetting = std::make_shared<VoiceDownloaderSetting>();

    /// The files that may be loaded.
    std::set<std::string> _cueSheetLoadableMap;
    std::shared_ptr<MediaDownloader> _downloader;
    PlayerPool<VoicePlayer> _players;
    int _screen = 0;
    BusVolume _volume{SoundBusCategory::VOICE, SaveKey};
};

} // namespace Tamsel
