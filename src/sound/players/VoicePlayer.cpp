#include "sound/players/VoicePlayer.h"

#include "sound/sheets/CueSheetManager.h"

namespace Tamsel {

void VoicePlayer::Play(const std::string& cueSheetName, const std::string& cueName, float pan) {
    if (CueSheetManager::Instance()->IsLoadedCueCheet(cueSheetName)) {
        _source->SetPan(pan);
        Play(cueSheetName, cueName);
    }
}

} // namespace Tamsel
