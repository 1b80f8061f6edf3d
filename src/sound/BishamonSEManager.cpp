/*
 * Plays an effect's sound from a sheet that it loads on demand, through a player borrowed from the
 * SeManager. It remembers which sheets it loaded so that Dispose gives back just those.
 */
#include "sound/BishamonSEManager.h"

#include "sound/SeManager.h"
#include "sound/sheets/CueSheetManager.h"
#include "sound/sheets/DownloadedSheetSetting.h"

namespace Tamsel {

std::shared_ptr<BishamonSEManager> BishamonSEManager::Instance() {
    if (!*_instance) {
        *_instance = std::make_shared<BishamonSEManager>();
    }
    return *_instance;
}

bool BishamonSEManager::LoadIfNeed(const std::string& cueSheetName) {
    const Ref<CueSheetManager> sheets = CueSheetManager::Instance();
    // A sheet that is already loaded is not added to the set, so Dispose leaves it to whoever
    // loaded it.
    if (sheets->IsLoadedCueCheet(cueSheetName)) {
        return true;
    }
    if (!sheets->LoadCueSheet(BishCueCheetLoadSetting(cueSheetName))) {
        return false;
    }
    _loadedCueSheet.insert(cueSheetName);
    return true;
}

std::shared_ptr<SePlayer> BishamonSEManager::Play(const std::string& cueSheetName, float pan) {
    if (!LoadIfNeed(cueSheetName)) {
        return nullptr;
    }
    auto player = SeManager::Instance()->FindOrCreatePlayer();
    player->Play(cueSheetName, cueSheetName, pan);
    return player;
}

void BishamonSEManager::Dispose() {
    for (const std::string& name : std::exchange(_loadedCueSheet, {})) {
        CueSheetManager::Instance()->UnloadCueSheet(name);
    }
    // This may release the last owner of this object, so no member may be touched after it.
    _instance->reset();
}

} // namespace Tamsel
