#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Tells of two-finger pinches.
class PinchManager final : public Component {
    DESCRIBED(PinchManager, Component);

public:
    /// True when a pinch begins, and false when it ends.
    Event<bool>& OnPinchBegin() { return _pinchBeginSubject; }

    /// In each later frame: how far the fingers have spread since the last, by default in hundreds of pixels.
    Event<float>& OnPinchScale() { return _pinchScaleSubject; }

private:
    void EachFrame() override;
    float CurrentDistance() const;

    float _distanceCorrection = 100;
    bool _isPinch = false;
    float _prevDistance = 0;
    float _distance = 0;
    Event<bool> _pinchBeginSubject;
    Event<float> _pinchScaleSubject;
};

} // namespace Tamsel
