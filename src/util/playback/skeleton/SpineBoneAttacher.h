#pragma once

#include "util/playback/skeleton/BoneAttachments.h"

namespace Engine {
struct SkeletonEvent;
}

namespace Tamsel {

/// Hangs props on the bones of its node's skeleton. The events "obj_on" and "obj_off" show and hide those that the
/// event's text names.
class SpineBoneAttacher : public Component {
    DESCRIBED(SpineBoneAttacher, Component);

private:
    void WhenCreated() override { Init(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void WhenQuitting() override { _skelton = nullptr; }
    void EachLateFrame() override;

    void Init();
    void HandleEvent(const SkeletonEvent& event);

    std::vector<BoneAttachObject> _objects;

    /// What the names of its events begin with.
    std::string _eventTag = "obj";
    Ref<Skeleton> _skelton;
};

} // namespace Tamsel
