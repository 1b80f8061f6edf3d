/*
 * Turns an ambience category into a cue sheet through the settings rows and passes the work to the
 * sheet manager or to the single player. Loading and unloading need only the rows, while Play and
 * Stop need the player that Init makes.
 */
#include "sound/AmbienceManager.h"

#include "engine/reflect/Describe.h"
#include "sound/CategoryTable.h"
#include "sound/players/AmbiencePlayer.h"
#include "sound/players/PlayerPool.h"
#include "sound/sheets/CueSheetManager.h"

namespace Tamsel {

DESCRIBE(AmbienceManager) {
    FIELDS(_settings);
}

void AmbienceManager::Init() {
    _player = RenewPlayer(Owner(), _player);
}

void AmbienceManager::LoadCueSheet(AmbienceCategory category) {
    CueSheetManager::Instance()->LoadCueSheet(CategoryTable::Find(_settings, category).CueSheetId);
}

void AmbienceManager::UnloadCueSheet(AmbienceCategory category) {
    CueSheetManager::Instance()->UnloadCueSheet(CategoryTable::Find(_settings, category).CueSheetId);
}

void AmbienceManager::Play(AmbienceCategory category, std::string_view cueName) {
    // The player is checked before the category, so a call before Init returns quietly even for a
    // category that has no setting.
    if (_player) {
        _player->Play(CategoryTable::Find(_settings, category).CueSheetId, std::string(cueName));
    }
}

void AmbienceManager::Stop() {
    if (_player) {
        _player->Stop();
    }
}

} // namespace Tamsel
