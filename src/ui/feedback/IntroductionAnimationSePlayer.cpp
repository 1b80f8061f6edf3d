/*
 * Registers its one method by name, so that a clip can reach it, and passes the cue on to
 * SeManager.
 */
#include "ui/feedback/IntroductionAnimationSePlayer.h"

#include "engine/reflect/Describe.h"
#include "sound/SeManager.h"

namespace Tamsel {

DESCRIBE(IntroductionAnimationSePlayer) {
    METHODS(PlayIntroductionSeCueName);
}

void IntroductionAnimationSePlayer::PlayIntroductionSeCueName(const std::string& cueName) {
    SeManager::Instance()->PlayIntroduction(cueName);
}

} // namespace Tamsel
