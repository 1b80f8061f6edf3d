/*
 * Passes sounds picked in content on to the managers that play them.
 */
#include "sound/events/SoundSetPlayer.h"

#include "sound/BishamonSEManager.h"
#include "sound/SeManager.h"

namespace Tamsel {

void SoundSetPlayer::Play() const {
    // Without an override the enumerator's own name is the cue name, so renaming an enumerator
    // changes the cue that is asked for.
    SeManager::Instance()->PlayCommon(cueName.empty() ? EnumName(se) : cueName);
}

void SoundSetwithPanPlayer::Play(float pan) const {
    SeManager::Instance()->PlayCommon(se, pan);
}

void AnimationSoundSetPlayer::Play() const {
    SeManager::Instance()->PlayBattle(EnumName(se));
}

void BishamonSoundPlayer::Play() const {
    BishamonSEManager::Instance()->Play(cueSheetName);
}

} // namespace Tamsel
