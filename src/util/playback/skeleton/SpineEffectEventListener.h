#pragma once

#include "util/playback/skeleton/BoneAttachments.h"

namespace Engine {
struct SkeletonEvent;
}

namespace Tamsel {

/// Hangs effects on the bones of a skeleton. The events "EffectOn" and "EffectOff" switch the one that the event's
/// number names.
class SpineEffectEventListener : public Component {
    DESCRIBED(SpineEffectEventListener, Component);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void EachLateFrame() override;

    void HandleEvent(const SkeletonEvent& event);

    std::vector<BoneAttachEffect> _effects;

    /// The one on this node unless another is set.
    Ref<Skeleton> _spine;
};

} // namespace Tamsel
