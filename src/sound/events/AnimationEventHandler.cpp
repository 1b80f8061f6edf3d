/*
 * Plays common effects for a clip, either by looking up a key among the configured sounds or
 * directly from a cue name, number or enum value. The last two are turned into a name and go
 * through PlaySeCueName.
 */
#include "sound/events/AnimationEventHandler.h"

#include "engine/reflect/Describe.h"
#include "sound/SeManager.h"

namespace Tamsel {

DESCRIBE(AnimationEventHandler) {
    FIELDS(_sounds);
    METHODS(PlaySeCueName, PlaySeCueId, PlaySeEnum);
}

void AnimationEventHandler::OnKeyEventListener(const std::string& key) {
    // A key that matches no sound is ignored.
    if (const auto found = std::ranges::find(_sounds, key, &Sounds::Name); found != _sounds.end()) {
        found->SE.Play();
    }
}

void AnimationEventHandler::PlaySeCueName(std::string_view cueName) {
    SeManager::Instance()->PlayCommon(cueName);
}

} // namespace Tamsel
