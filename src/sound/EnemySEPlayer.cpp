/*
 * Shares cue sheets between enemies by counting the users of each sheet in a table common to all
 * enemies of the run. Init loads the missing sheets and counts this enemy in; Dispose counts it
 * out, and the last user unloads what an enemy loaded. Play only builds the cue name and borrows a
 * player, so Init should have loaded the sheet before.
 */
#include "sound/EnemySEPlayer.h"

#include "sound/SeManager.h"
#include "sound/Sound.h"
#include "sound/SoundDefine.h"
#include "sound/sheets/CueSheetManager.h"

namespace Tamsel {

EnemySEPlayer::EnemySEPlayer(int id, const std::vector<std::string>& additionalCueSheets)
    : _id(id), _cueSheetName(fmt::format("{}{}", SoundDefine::EnemyCueSheetNamePrefix, id)) {
    _loadSettings.emplace_back(_cueSheetName);
    for (const std::string& name : additionalCueSheets) {
        _loadSettings.emplace_back(name);
    }
}

void EnemySEPlayer::Init() {
    const Ref<CueSheetManager> sheets = CueSheetManager::Instance();
    for (const LoadSetting& setting : _loadSettings) {
        const std::string& name = setting.CueSheetName();
        // A name that is listed twice, or a second Init, must not count this enemy twice, or the
        // count would never return to zero.
        if (std::ranges::find(_usedSheets, name) != _usedSheets.end()) {
            continue;
        }
        // Enemies of one kind share their sheet: the first of them loads it, the others only count themselves in.
        // A sheet that cannot be loaded is used by nobody, so nobody gives it back.
        Users& users = (*_users)[name];
        if (!sheets->IsLoadedCueCheet(name)) {
            users.loadedByEnemies = sheets->LoadCueSheet(setting);
        } else if (users.count == 0) {
            users.loadedByEnemies = false;
        }
        if (sheets->IsLoadedCueCheet(name)) {
            ++users.count;
            _usedSheets.push_back(name);
        } else if (users.count == 0) {
            // The lookup above created an entry for this name. It is dropped again when the load
            // fails and nobody uses the sheet.
            _users->erase(name);
        }
    }
}

void EnemySEPlayer::Dispose() {
    const Ref<CueSheetManager> sheets = CueSheetManager::Instance();
    if (!sheets) {
        return;
    }
    // The list is emptied first, so a second Dispose does nothing and a later Init can count in
    // again.
    for (const std::string& name : std::exchange(_usedSheets, {})) {
        const auto users = _users->find(name);
        // With two enemies on one sheet, the first Dispose takes the count from 2 to 1 and stops
        // here; the second reaches 0 and goes on to the unloading.
        if (--users->second.count > 0) {
            continue;
        }
        if (users->second.loadedByEnemies) {
            sheets->UnloadCueSheet(name);
        }
        _users->erase(users);
    }
}

std::shared_ptr<SePlayer> EnemySEPlayer::Play(std::string_view cueName, float pan) const {
    auto player = SeManager::Instance()->FindOrCreatePlayer();
    player->Play(_cueSheetName, Sound::Utils::GetEnemySeCueName(_id, cueName), pan);
    return player;
}

} // namespace Tamsel
