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
    const bool isNewUser = !std::exchange(_usesSheets, true);
    const Ref<CueSheetManager> sheets = CueSheetManager::Instance();
    for (const LoadSetting& setting : _loadSettings) {
        // Enemies of one kind share their sheet: the first of them loads it, the others only count themselves in.
        if (!sheets->IsLoadedCueCheet(setting.CueSheetName())) {
            sheets->LoadCueSheet(setting);
        }
        (*_users)[setting.CueSheetName()] += isNewUser ? 1 : 0;
    }
}

void EnemySEPlayer::Dispose() {
    const Ref<CueSheetManager> sheets = CueSheetManager::Instance();
    if (!sheets || !std::exchange(_usesSheets, false)) {
        return;
    }
    for (const LoadSetting& setting : _loadSettings) {
        if (--(*_users)[setting.CueSheetName()] == 0) {
            sheets->UnloadCueSheet(setting.CueSheetName());
        }
    }
}

std::shared_ptr<SePlayer> EnemySEPlayer::Play(std::string_view cueName, float pan) const {
    auto player = SeManager::Instance()->FindOrCreatePlayer();
    player->Play(_cueSheetName, Sound::Utils::GetEnemySeCueName(_id, cueName), pan);
    return player;
}

} // namespace Tamsel
