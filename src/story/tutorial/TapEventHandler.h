#pragma once

#include "Prelude.h"

namespace Tamsel {

/// From a frame's position and half size on a canvas to the guide mask's texture space, which runs from 0 to 1 across
/// the canvas from its lower left.
namespace TapFrameMath {

/// A point given from the canvas's centre.
inline Vec2 MathToTex(Vec2 center, Vec2 canvasSize) {
    return {center.x / canvasSize.x + 0.5f, center.y / canvasSize.y + 0.5f};
}

inline Vec2 SizeToTex(Vec2 size, Vec2 canvasSize) {
    return {size.x / canvasSize.x, size.y / canvasSize.y};
}

} // namespace TapFrameMath

/// The first finger, or the mouse, as a touch state for each frame, which can leave out touches on the interface.
class TapEventHandler : public Component {
    DESCRIBED(TapEventHandler, Component);

public:
    /// A press of at most half a second has been let go.
    Action<> OnTap;

    /// With `isCheckOnUI`, false while the touch is on something of the interface.
    bool IsTouch(bool isCheckOnUI) const { return _isTouch && !(isCheckOnUI && _onUI); }
    bool IsTouchMoment(bool isCheckOnUI) const { return _isTouchMoment && !(isCheckOnUI && _onUI); }
    bool IsReleaseMoment(bool isCheckOnUI) const { return _isReleaseMoment && !(isCheckOnUI && _onUI); }

    Vec2 TouchPosition() const { return _position; }
    Vec2 ReleasePosition() const { return _releasePosition; }

private:
    static constexpr float TapSeconds = 0.5f;

    void EachFrame() override;

    bool _isTouch = false;
    bool _isTouchMoment = false;
    bool _isReleaseMoment = false;
    bool _onUI = false;
    Vec2 _position{0};
    Vec2 _startPosition{0};
    Vec2 _releasePosition{0};
    float _timer = 0;
};

} // namespace Tamsel
