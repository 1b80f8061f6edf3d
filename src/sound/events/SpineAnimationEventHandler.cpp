/*
 * Subscribes to the skeleton of its own node at the start and plays the sounds named like each
 * event. Without a skeleton it stays silent.
 */
#include "sound/events/SpineAnimationEventHandler.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(SpineAnimationEventHandler) {
    FIELDS(_sounds);
}

void SpineAnimationEventHandler::WhenStarted() {
    if (const Ref<Skeleton> skeleton = GetComponent<Skeleton>()) {
        skeleton->Signalled.Add(this, &SpineAnimationEventHandler::HandleEvent);
    }
}

void SpineAnimationEventHandler::HandleEvent(const SkeletonEvent& event) {
    // The loop goes on after a match, so two sounds named step both play on that event.
    for (const Sounds& sound : _sounds) {
        if (sound.Name == event.name) {
            sound.SE.Play();
        }
    }
}

} // namespace Tamsel
