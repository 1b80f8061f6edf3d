#pragma once

#include "Prelude.h"

namespace Engine {
class Skeleton;
}

namespace Tamsel {

/// What the anchors share: they own one copy of a loaded skeleton, sort it and make it loop a motion.
class SpineAnchorBase : public Component {
    DESCRIBED(SpineAnchorBase, Component);

public:
    /// Null while none is shown.
    const Ref<Engine::Skeleton>& Skeleton() const { return _skeleton; }

    /// For the next skeleton that is shown. An empty name is ignored.
    void SetMotion(const std::string& name);

protected:
    /// Shows a copy of the template under the anchor. Two frames later `settle` runs and the motion starts.
    void ShowCopy(const Ref<Node>& prefab, Action<Engine::Skeleton&> settle = {});
    void DestroyCopy();

private:
    /// This node when unset.
    Ref<Node> _anchor;
    std::string _motionName = "Idle";
    std::string _sortingLayer;
    int _sortingOrder = -1;
    Ref<Engine::Skeleton> _skeleton;
};

} // namespace Tamsel
