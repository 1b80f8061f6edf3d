/*
 * Exposes the play method to reflection by name and passes the cue on to the sound effect manager,
 * or stays silent without one.
 */
#include "battle/presentation/voices/AnimationSeEventListener.h"

#include "engine/reflect/Describe.h"
#include "sound/SeManager.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(AnimationSeEventListener) {
    METHODS(PlayAnimationSe);
}

void AnimationSeEventListener::PlayAnimationSe(const std::string& cueName) {
    if (const auto se = SeManager::Instance()) {
        se->PlayCommon(cueName, 0);
    }
}

} // namespace Tamsel::Battle::Presentation
