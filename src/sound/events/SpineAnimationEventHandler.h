#pragma once

#include "sound/events/AnimationSoundEventListenner.h"

namespace Engine {
struct SkeletonEvent;
}

namespace Tamsel {

/// Plays battle sounds on the events of its node's skeleton.
class SpineAnimationEventHandler final : public Component {
    DESCRIBED(SpineAnimationEventHandler, Component);

public:
    using Sounds = KeyedAnimationSound;

    /// Plays every sound that is named like the event.
    void HandleEvent(const SkeletonEvent& event);

protected:
    void WhenStarted() override;

private:
    std::vector<Sounds> _sounds;
};

} // namespace Tamsel
