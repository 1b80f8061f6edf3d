#pragma once

#include "sound/BusVolume.h"
#include "sound/SoundDefine.h"
#include "sound/download/BaseSoundDownloaderSetting.h"
#include "util/instances/SingltonSafe.h"

namespace Tamsel {

class MediaDownloader;

/// The entry of the sound system: starts its managers, keeps the buses, and loads the sets of sheets that screens need.
class SoundManager final : public SingltonSafe<SoundManager> {
    DESCRIBED(SoundManager, Component);

public:
    class SoundDownloaderSetting final : public BaseSoundDownloaderSetting {
    public:
        MediaFileCategory Category() const override { return MediaFileCategory::Sound; }
        std::string HashFilePrefix() const override { return "sounds_"; }
        std::string ListName() const override { return "SoundList"; }
        std::string LocalFolderName() const override { return SoundDefine::SoundDomain; }
    };

    static constexpr char AcfFile[] = "Tamsel.acf";

    /// Done when it returns, except for the check of the download list.
    void Initialize();

    /// Unloads every sheet. The next Initialize starts everything again.
    void Dispose();
    bool IsInitialized() const { return _isInitialized; }
    bool IsReloadedResident() const { return _isReloadedResident; }

    /// Null before the first start-up.
    const std::shared_ptr<MediaDownloader>& Downloader() const { return _downloader; }

    /// Takes up the downloaded configuration and loads the sheets that stay for the rest of the run.
    void LoadResidentSounds();
    void ReloadAcfFile();

    /// Registers the downloaded configuration if there is one, and else the shipped one.
    void PreloadAcfFile();
    void LoadAcfFile(const std::string& path);
    void SetBusVolume(SoundBusCategory category, float volume);

    /// Effects, music and ambience; voices go on.
    void StopAll();

    void LoadStoryCueSheets();
    void UnloadStoryCueSheets();
    void LoadBattleCueSheets();
    void UnloadBattleCueSheets();

    std::optional<std::string> GetLocalFilePath(const std::string& fileName) const {
        return _downloaderSetting->GetLocalFilePath(fileName);
    }
    std::optional<std::string> GetIncludesFilePath(const std::string& fileName) const {
        return _downloaderSetting->GetIncludesFilePath(fileName);
    }

private:
    void InitializeAndDownlodWait();

    std::shared_ptr<const SoundDownloaderSetting> _downloaderSetting = std::make_shared<SoundDownloaderSetting>();
    bool _isInitialized = false;
    bool _isReloadedResident = false;
    std::shared_ptr<MediaDownloader> _downloader;
    const std::map<SoundBusCategory, std::string> _busNameMap = {
        {SoundBusCategory::BGM, "BGM"}, {SoundBusCategory::SE, "SE"}, {SoundBusCategory::VOICE, "Com_Voice_Eq"}};
};

} // namespace Tamsel
