/*
 * Starts each effect on a player from the pool and later finds it again by its sheet and cue
 * names. Init must run before Play and Stop, because they read the map that it fills. Loading and
 * unloading sheets use the raw rows and do not need it.
 */
#include "sound/SeManager.h"

#include "engine/reflect/Describe.h"
#include "sound/CategoryTable.h"
#include "sound/sheets/CueSheetManager.h"

namespace Tamsel {

DESCRIBE(SeManager) {
    FIELDS(_playerReserveNum, _settings);
}

void SeManager::Init() {
    _players.Reserve(Owner(), _playerReserveNum);
    for (SeSourceSetting& setting : _settings) {
        // Set before ToMap copies the rows, since Play and Stop take the name from the copies.
        setting.CueSheetName = EnumToString(setting.CueSheetId);
    }
    _settingMap = CategoryTable::ToMap(_settings);
    LoadVolume();
}

void SeManager::LoadCueSheet(SeCategory category) {
    CueSheetManager::Instance()->LoadCueSheet(CategoryTable::Find(_settings, category).CueSheetId);
}

void SeManager::UnloadCueSheet(SeCategory category) {
    CueSheetManager::Instance()->UnloadCueSheet(CategoryTable::Find(_settings, category).CueSheetId);
}

std::shared_ptr<SePlayer> SeManager::Play(SeCategory category, std::string_view cueName, float pan) {
    const SeSourceSetting& setting = CategoryTable::Find(_settingMap, category);
    auto player = FindOrCreatePlayer();
    // The stored controls are applied before the cue starts, so it begins with them already in
    // place.
    for (const auto& [controlName, value] : _aisacValues) {
        player->SetAisacControl(controlName, value);
    }
    player->Play(setting.CueSheetName, std::string(cueName), pan);
    return player;
}

void SeManager::Stop(SeCategory category, std::string_view cueName) {
    const SeSourceSetting& setting = CategoryTable::Find(_settingMap, category);
    // The search does not end at the first match: the same cue may be sounding on several players,
    // and all of them are stopped.
    for (const auto& player : _players) {
        if (player->CueSheetName() == setting.CueSheetName && player->CueName() == cueName) {
            player->Stop();
        }
    }
}

void SeManager::Stop(SeCategory category) {
    _players.StopSheet(CategoryTable::Find(_settingMap, category).CueSheetName);
}

void SeManager::SetAisacControlAllPlayer(const std::string& controlName, float value) {
    // An existing entry is kept. After calls with 0 and then 1, the players in the pool have 1,
    // but the next Play sets 0 on its player.
    _aisacValues.try_emplace(controlName, value);
    for (const auto& player : _players) {
        player->SetAisacControl(controlName, value);
    }
}

} // namespace Tamsel
