/*
 * Decides which voice sheets may be loaded and which spoken lines must give way to others. Init
 * starts a routine that fetches the list of files and waits for them, and LoadCueSheet refuses a
 * sheet until that routine has entered its file. Loaded sheets are held by the cue sheet manager;
 * the lines are known only through the pool's players, each marked with the screen it began on.
 */
#include "sound/voices/VoiceManager.h"

#include "engine/reflect/Describe.h"
#include "sound/download/MediaDownloader.h"
#include "sound/sheets/CueSheetManager.h"
#include "sound/sheets/DownloadedSheetSetting.h"
#include "sound/voices/CharacterVoiceController.h"

namespace Tamsel {

DESCRIBE(VoiceManager) {
    FIELDS(ReservePlayerNum);
}

void VoiceManager::Init() {
    _cueSheetLoadableMap.clear();
    LoadVolume();

    // An earlier start-up may still be waiting for voices that the player declined.
    StopAllRoutines();
    StartRoutine(InitCoroutine());
}

Routine VoiceManager::InitCoroutine() {
    _players.Reserve(Owner(), ReservePlayerNum);
    _downloader = std::make_shared<MediaDownloader>(_downloaderSetting);
    _downloader->DownloadList();
    co_await Until([this] { return _downloader->IsDownloadedResources(); });

    if (MediaDownloader::UsesLocalAssets()) {
        co_return;
    }
    for (const std::string& fileName : _downloader->GetFileNameList()) {
        _cueSheetLoadableMap.insert(fileName);
    }
}

void VoiceManager::Dispose() {
    CharacterVoiceController::Instance()->Dispose();
}

bool VoiceManager::LoadCueSheet(const std::string& cueSheetName) {
    const VoiceLoadSetting setting(cueSheetName);
    // The set holds file names, so the sheet's ACB name is looked up and not the sheet's own.
    if (!_cueSheetLoadableMap.contains(setting.AcbName())) {
        Log::Warning("{} is not downloaded.", setting.AcbName());
        return false;
    }
    return CueSheetManager::Instance()->LoadCueSheet(setting);
}

bool VoiceManager::UnloadCueSheet(const std::string& cueSheetName) {
    return CueSheetManager::Instance()->UnloadCueSheet(cueSheetName);
}

void VoiceManager::StopEarlierLines() {
    // In seconds: a line that has played for 0.03 goes on, and one at 0.05 is stopped.
    constexpr double Together = 0.05;
    for (const auto& player : _players) {
        if (player->IsUse() && player->Seconds() >= Together) {
            player->Stop();
        }
    }
}

void VoiceManager::BeginLine(VoicePlayer& player) {
    // Lines of the same screen may overlap. With the screen at 3, a line marked 2 ends here and
    // another marked 3 goes on.
    for (const auto& other : _players) {
        if (other->IsUse() && other->Screen() != _screen) {
            other->Stop();
        }
    }
    player.SetScreen(_screen);
}

bool VoiceManager::IsSpeakingHere() const {
    return std::ranges::any_of(_players,
                               [this](const auto& player) { return player->IsUse() && player->Screen() == _screen; });
}

bool VoiceManager::IsPlaying() const {
    return std::ranges::any_of(_players, &VoicePlayer::IsUse);
}

bool VoiceManager::IsPlaying(const std::string& cueSheetName) const {
    return std::ranges::any_of(
        _players, [&](const auto& player) { return player->CueSheetName() == cueSheetName && player->IsUse(); });
}

} // namespace Tamsel
