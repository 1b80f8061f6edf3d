/*
 * Starts the sound managers, registers the audio configuration and passes requests for sets of cue
 * sheets on to the managers concerned. Start-up has a fixed order: the managers, the
 * configuration, the resident sheets, and last the downloader, whose list check goes on in the
 * background. LoadResidentSounds later repeats the middle two steps with the downloaded
 * configuration.
 */
#include "sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/reflect/Describe.h"
#include "platform/files/Files.h"
#include "sound/AmbienceManager.h"
#include "sound/BgmManager.h"
#include "sound/BishamonSEManager.h"
#include "sound/SeManager.h"
#include "sound/download/MediaDownloader.h"
#include "sound/sheets/CueSheetManager.h"
#include "sound/voices/VoiceManager.h"

namespace Tamsel {

DESCRIBE(SoundManager) {}

void SoundManager::Initialize() {
    // A second start would replace the downloader and its queue. Dispose clears the flag and so
    // allows a new start.
    if (_isInitialized) {
        Log::Warning("Already called Initialize.");
        return;
    }
    InitializeAndDownlodWait();
}

void SoundManager::InitializeAndDownlodWait() {
    // The managers come first: they read the stored volumes that the buses start with.
    SeManager::Instance()->Init();
    BgmManager::Instance()->Init();
    AmbienceManager::Instance()->Init();
    VoiceManager::Instance()->Init();
    PreloadAcfFile();
    CueSheetManager::Instance()->PreloadResidentCueSheets();
    _isInitialized = true;
    _downloader = std::make_shared<MediaDownloader>(_downloaderSetting);
    _downloader->DownloadList();
}

void SoundManager::Dispose() {
    _isInitialized = false;
    _isReloadedResident = false;
    // The downloader is kept, so Downloader() still gives the old one until the next start
    // replaces it.
    CueSheetManager::Instance()->UnloadAllCueSheets();
}

void SoundManager::LoadResidentSounds() {
    ReloadAcfFile();
    CueSheetManager::Instance()->ReloadResidentCueSheets();
    _isReloadedResident = true;
}

void SoundManager::ReloadAcfFile() {
    LoadAcfFile(*GetLocalFilePath(AcfFile));
}

void SoundManager::PreloadAcfFile() {
    const std::string downloaded = *GetLocalFilePath(AcfFile);
    // On a fresh installation nothing has been downloaded yet, so the shipped file is registered.
    LoadAcfFile(Platform::Files::Exists(downloaded) ? downloaded : *GetIncludesFilePath(AcfFile));
}

// A downloaded configuration that is damaged is deleted, to be fetched again, and the shipped one serves meanwhile.
void SoundManager::LoadAcfFile(const std::string& path) {
    // The fallback needs all three conditions: registration failed, the path is the downloaded
    // file's, and that file exists. A shipped file that fails is therefore not deleted, and a
    // downloaded file that is merely absent leads to no second registration.
    if (!Audio::RegisterConfiguration(path) && path == *GetLocalFilePath(AcfFile) && Platform::Files::Exists(path)) {
        Log::Warning("The sound configuration is deleted, to be fetched again.");
        // During the first start the configuration is loaded before a downloader exists, so just
        // the file can be removed. Afterwards the downloader deletes its record as well.
        if (_downloader) {
            _downloader->ForgetDamagedFile(AcfFile);
        } else {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
        Audio::RegisterConfiguration(*GetIncludesFilePath(AcfFile));
    }
    // The volumes are applied after each registration, whichever file served. They are read from
    // the managers, which is why those are initialised before the configuration is loaded.
    SetBusVolume(SoundBusCategory::BGM, BgmManager::Instance()->GetVolume());
    SetBusVolume(SoundBusCategory::SE, SeManager::Instance()->GetVolume());
    SetBusVolume(SoundBusCategory::VOICE, VoiceManager::Instance()->GetVolume());
}

void SoundManager::SetBusVolume(SoundBusCategory category, float volume) {
    // `at` throws std::out_of_range for a category without an entry; the map holds BGM, SE and
    // VOICE.
    Audio::SetBusVolume(_busNameMap.at(category), volume);
}

void SoundManager::StopAll() {
    SeManager::Instance()->StopAll();
    BgmManager::Instance()->Stop();
    AmbienceManager::Instance()->Stop();
}

void SoundManager::LoadStoryCueSheets() {
    BgmManager::Instance()->LoadCueSheet(BgmCategory::STORY);
    SeManager::Instance()->LoadCueSheet(SeCategory::STORY);
    AmbienceManager::Instance()->LoadCueSheet(AmbienceCategory::STORY);
}

void SoundManager::UnloadStoryCueSheets() {
    BgmManager::Instance()->UnloadCueSheet(BgmCategory::STORY);
    SeManager::Instance()->UnloadCueSheet(SeCategory::STORY);
    AmbienceManager::Instance()->UnloadCueSheet(AmbienceCategory::STORY);
}

void SoundManager::LoadBattleCueSheets() {
    BgmManager::Instance()->LoadCueSheet(BgmCategory::BATTLE);
    SeManager::Instance()->LoadCueSheet(SeCategory::BATTLE);
}

void SoundManager::UnloadBattleCueSheets() {
    BgmManager::Instance()->UnloadCueSheet(BgmCategory::BATTLE);
    SeManager::Instance()->UnloadCueSheet(SeCategory::BATTLE);
    BishamonSEManager::Instance()->Dispose();
}

} // namespace Tamsel
