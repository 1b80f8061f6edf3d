/*
 * Routes music requests to a main player and a fever player, finding the cue sheet by category.
 * Init makes both players and builds the lookup map, so it has to come before any playing. Loading
 * and unloading sheets search the raw rows instead and work without the map.
 */
#include "sound/BgmManager.h"

#include "engine/reflect/Describe.h"
#include "sound/CategoryTable.h"
#include "sound/players/BgmPlayer.h"
#include "sound/players/PlayerPool.h"
#include "sound/sheets/CueSheetManager.h"

namespace Tamsel {

DESCRIBE(BgmManager) {
    // The map and the sheet names are not listed, because Init derives them from the rows.
    FIELDS(_settings, IsShowLog);
}

void BgmManager::Init() {
    _player = RenewPlayer(_player);
    _feverPlayer = RenewPlayer(_feverPlayer);
    // The names must be filled in before ToMap, which copies the rows: a name set later would not
    // reach the map that Play reads.
    for (BgmSourceSetting& setting : _settings) {
        setting.CueSheetName = EnumToString(setting.CueSheetId);
    }
    _settingMap = CategoryTable::ToMap(_settings);
    LoadVolume();
}

void BgmManager::LoadCueSheet(BgmCategory category) {
    CueSheetManager::Instance()->LoadCueSheet(CategoryTable::Find(_settings, category).CueSheetId);
}

void BgmManager::UnloadCueSheet(BgmCategory category) {
    CueSheetManager::Instance()->UnloadCueSheet(CategoryTable::Find(_settings, category).CueSheetId);
}

void BgmManager::Play(BgmCategory category, std::string_view cueName, bool needsPrevBgmStop) {
    Play(CategoryTable::Find(_settingMap, category).CueSheetName, cueName, needsPrevBgmStop);
}

void BgmManager::Play(const std::string& cueSheetName, std::string_view cueName, bool needsPrevBgmStop) {
    RequireInit();
    // This returns before Stop, so asking for the current cue also leaves fever music running.
    if (_player->CueName() == cueName) {
        return;
    }
    // Stop silences the fever player too. Without it, fever music goes on beside the new cue.
    if (needsPrevBgmStop) {
        Stop();
    }
    _player->Play(cueSheetName, std::string(cueName));
}

void BgmManager::Stop() {
    if (_player) {
        _player->Stop();
    }
    StopBattleFever();
}

void BgmManager::PlayBattleFever(const std::string& cueName) {
    // The map is filled only after Init has made the players, so a lookup that succeeds here also
    // means that the fever player exists.
    const BgmSourceSetting& setting = CategoryTable::Find(_settingMap, BgmCategory::BATTLE);
    if (_feverPlayer->CueName() == cueName) {
        _feverPlayer->Stop();
    }
    _feverPlayer->Play(setting.CueSheetName, cueName);
}

void BgmManager::StopBattleFever() {
    if (_feverPlayer) {
        _feverPlayer->Stop();
    }
}

void BgmManager::SetAisacControl(BgmCategory category, const std::string& controlName, float value) {
    // The category is only checked, not used to choose a player.
    if (!_settingMap.contains(category)) {
        CategoryTable::ThrowMissing(category);
    }
    _player->SetAisacControl(controlName, value);
}

std::shared_ptr<BgmPlayer> BgmManager::RenewPlayer(const std::shared_ptr<BgmPlayer>& old) const {
    auto player = Tamsel::RenewPlayer(Owner(), old);
    // The flag is copied, so a later change reaches the players at the next Init.
    player->IsShowLog = IsShowLog;
    return player;
}

void BgmManager::RequireInit() const {
    if (!_player) {
        throw std::logic_error("music was asked for before the sound system had started");
    }
}

} // namespace Tamsel
