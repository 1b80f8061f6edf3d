/*
 * Starts a spoken line only if its sheet is loaded, and announces it to the voice manager before
 * the sound begins.
 */
#include "sound/players/VoicePlayer.h"

#include "sound/sheets/CueSheetManager.h"
#include "sound/voices/VoiceManager.h"

namespace Tamsel {

void VoicePlayer::Play(const std::string& cueSheetName, const std::string& cueName, float pan) {
    if (CueSheetManager::Instance()->IsLoadedCueCheet(cueSheetName)) {
        // Without a voice manager the line still plays, unannounced.
        if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
            voices->BeginLine(*this);
        }
        _source->SetPan(pan);
        Play(cueSheetName, cueName);
    }
}

} // namespace Tamsel
