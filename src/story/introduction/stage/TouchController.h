#pragma once

#include "util/instances/SingltonSafe.h"

namespace Tamsel::Introduct {

/// Reads the first finger once a frame into flags and positions, and whether it is over a control. The stage reads
/// the finger itself: a tap on the stage advances talk and timers, and the stage's own objects take taps.
class TouchController final : public SingltonSafe<TouchController> {
    DESCRIBED(TouchController, Component);

public:
    /// Each flag reads false when `checkUI` is set and the touch is over a control.
    bool IsTouch(bool checkUI) const { return _isTouch && !(checkUI && _onUI); }
    bool IsTouchMoment(bool checkUI) const { return _isTouchMoment && !(checkUI && _onUI); }
    bool IsReleaseMoment(bool checkUI) const { return _isReleaseMoment && !(checkUI && _onUI); }

    /// Screen pixels; zero while nothing touches.
    Vec3 TouchPosition() const { return _position; }
    /// The position of the frame before; in the frame of a release, where the touch was last seen.
    Vec3 ReleasePosition() const { return _releasePosition; }
    Vec3 StartPosition() const { return _startPosition; }

    /// One step of input, for tests that drive it by hand.
    void Step(bool down, Vec3 position, bool overUI);

private:
    /// Before everything that reads it.
    int FrameOrder() const override { return -10; }
    void EachFrame() override;

    bool _isTouch = false;
    bool _isTouchMoment = false;
    bool _isReleaseMoment = false;
    bool _onUI = false;
    Vec3 _position{0};
    Vec3 _startPosition{0};
    Vec3 _releasePosition{0};
};

} // namespace Tamsel::Introduct
