#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A component that moves on by itself while it is enabled: after a frame's updates and routines, before its late
/// updates. Those that were enabled earlier go first.
class Animated : public Component {
    DESCRIBED(Animated, Component);

public:
    /// Whether it ignores the time scale.
    bool RealTime() const { return _realTime; }
    void SetRealTime(bool realTime) { _realTime = realTime; }

    /// Fires once a frame, just before these components move.
    static Event<>& BeforeAll();

protected:
    void WhenEnabled() override;

private:
    friend class AnimatedList;

    virtual void Animate(float seconds) = 0;

    bool _realTime = false;
    bool _isInList = false;
};

} // namespace Engine
