/*
 * Looks up a clip's key among the configured sounds and plays the match through the effects
 * manager as a battle sound.
 */
#include "sound/events/AnimationSoundEventListenner.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(AnimationSoundEventListenner) {
    FIELDS(_sounds);
    METHODS(OnKeyEventListener);
}

void AnimationSoundEventListenner::OnKeyEventListener(const std::string& key) {
    // A key that matches no sound is ignored.
    if (const auto found = std::ranges::find(_sounds, key, &Sounds::Name); found != _sounds.end()) {
        found->SE.Play();
    }
}

} // namespace Tamsel
