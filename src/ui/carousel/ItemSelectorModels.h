#pragma once

#include "engine/animation/Ease.h"
#include "ui/carousel/ThresholdCalcurator.h"

namespace Tamsel {

// How a carousel moves in each of its sequences. Durations are in seconds, speeds in fractions of the screen a frame.

struct FrameInModel {
    float _duration = 0.2f;

    RECORD(FrameInModel, _duration);
};

struct FrameOutModel {
    float _duration = 0.2f;

    RECORD(FrameOutModel, _duration);
};

/// Coasting after a swipe.
struct InertiaModel {
    Vec2 Limit(Vec2 velocity) const;
    /// The speed one frame later; exactly 0 once it is spent.
    float Slow(float speed) const;

    float deceleration = 2;
    bool _isLimitedVelocity = false;
    Vec2 _maxVelocity{0};
    /// While it coasts.
    bool IsScroll = false;

    RECORD(InertiaModel, deceleration, _isLimitedVelocity, _maxVelocity);
};

/// Snapping to an item.
struct AdsorbModel {
    bool IsSlowEnough(Vec2 velocity) const { return std::abs(velocity.x) <= _velocityThreshold; }
    /// The nearest item, or its neighbour where a drag of that many pixels was leaving it.
    int TargetIndex(const ThresholdCalcurator& thresholds, float position, float drag) const;

    float _swipeThreshold = 10;
    float _duration = 0.2f;
    float _velocityThreshold = 10;

    RECORD(AdsorbModel, _swipeThreshold, _duration, _velocityThreshold);
};

/// Scrolling to a tapped item.
struct ScrollToTargetModel {
    float _duration = 0.5f;
    Ease _tweenType = Ease::Linear;

    RECORD(ScrollToTargetModel, _duration, _tweenType);
};

} // namespace Tamsel
