#pragma once

#include "Prelude.h"

namespace Engine {
class GridLayout;
class ScrollView;
} // namespace Engine

namespace Tamsel::Home {

/// Zooms a scrolled grid with two fingers, and when they are lifted eases the zoom back into an allowed range. The
/// grid's cells grow with the zoom, its position follows it from a fixed point, and a wrapper is scaled with it.
class PinchScalingManager : public Component {
    DESCRIBED(PinchScalingManager, Component);

public:
    struct RangeClass {
        float min = 0;
        float max = 0;

        RECORD(RangeClass, min, max);
    };

    /// Brings the point (x, y) of the grid, 90 higher, to the view's anchor at the widest zoom allowed.
    void Initialize(float x, float y);

    /// Allows that zoom alone, while pinching and after.
    void ForceLockScale(float s);

    void UpdateScaling();

    /// Within the range a pinch may reach.
    void SetNewScale(float value);

    /// Eases the zoom back into the range it returns to.
    void StartTweenCoroutine();
    Routine TweenLimitedScale(float target);

    void MobileControl();

    float Scale() const { return scale; }
    bool IsPinch() const { return isPinch; }

    Ref<GridLayout> content;
    Ref<Node> wrapper;
    Ref<Node> contentRect;
    Ref<ScrollView> scrollRect;
    float scale = 1;
    RangeClass RangeScale;
    RangeClass RangeLimitedScale;
    float TweenSecond = 0;

private:
    void EachFrame() override;
    void WhenDisabled() override;
    void ClampScroll() const;
    Routine PlaceOnNextFrame(Vec2 target);

    bool isPinch = false;
    Vec3 center{0};
    Vec2 defaultCellSize{0};
    float max_distance = 0;
    bool _initialized = false;
};

} // namespace Tamsel::Home
