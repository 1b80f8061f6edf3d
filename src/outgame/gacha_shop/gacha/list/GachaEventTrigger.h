#pragma once

#include "Prelude.h"
#include "engine/input/EventTrigger.h"

namespace Tamsel::Gacha {

/// Turns a finger on the carousel into its moves: while it is down, the vertical distance beyond a dead zone; once it
/// is up, the horizontal one, which the settling ignores.
class GachaEventTrigger : public EventTrigger {
    DESCRIBED(GachaEventTrigger, EventTrigger);

public:
    float SwipeThreshold() const { return _swipeThreshold; }
    void SetSwipeThreshold(float threshold) { _swipeThreshold = threshold; }

    /// Keeps every drag that starts on it: the carousel is what a drag moves.
    void OnPotentialDrag(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    /// The move while the finger is down, from how far it has gone.
    static float MoveOf(Vec2 distance, float threshold);
    /// The move once it is up.
    static float IdleOf(Vec2 distance, float threshold);

    Action<float> OnPointerMove;
    Action<float> OnPointerIdle;

private:
    void EachFrame() override;

    float _swipeThreshold = 10;
    Vec2 _touchBeginPosition{0};
    Vec2 _touchEndPosition{0};
    Vec2 _touchPosition{0};
    Vec2 _distance{0};
    bool _isTouch = false;
};

} // namespace Tamsel::Gacha
