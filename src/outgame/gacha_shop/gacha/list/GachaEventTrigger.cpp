/*
 * Records where a touch begins, moves and ends, and each frame turns the distance into one number
 * for a callback. The pointer handlers only store positions and the _isTouch flag, from which
 * EachFrame picks the callback, so a value repeats even while the finger rests or after it has
 * left.
 */
#include "outgame/gacha_shop/gacha/list/GachaEventTrigger.h"

#include "engine/input/PointerEvent.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel::Gacha {

DESCRIBE(GachaEventTrigger) {
    OPTIONAL_FIELDS(_swipeThreshold);
}

void GachaEventTrigger::OnPotentialDrag(PointerEvent& /*event*/) {}

void GachaEventTrigger::OnPointerDown(PointerEvent& event) {
    EventTrigger::OnPointerDown(event);
    _touchBeginPosition = event.position;
    // Without this, a frame before the first drag would measure from the new start to the previous
    // touch's last position.
    _touchPosition = event.position;
    _isTouch = true;
}

void GachaEventTrigger::OnDrag(PointerEvent& event) {
    EventTrigger::OnDrag(event);
    _touchPosition = event.position;
    _isTouch = true;
}

void GachaEventTrigger::OnPointerUp(PointerEvent& event) {
    EventTrigger::OnPointerUp(event);
    _touchEndPosition = event.position;
    _touchPosition = event.position;
    _isTouch = false;
}

float GachaEventTrigger::MoveOf(Vec2 distance, float threshold) {
    if (-threshold < distance.y && distance.y < threshold) {
        return 0;
    }
    // The sign is flipped and the dead zone taken off: with a threshold of 10, a y of 25 gives -15
    // and -25 gives 15. At exactly 10 the result is 0, so the move starts without a jump.
    return distance.y > 0 ? threshold - distance.y : -distance.y - threshold;
}

float GachaEventTrigger::IdleOf(Vec2 distance, float threshold) {
    if (-threshold < distance.x && distance.x < threshold) {
        return 0;
    }
    // Unlike MoveOf, this keeps the sign: with a threshold of 10, an x of 25 gives 15 and -25
    // gives -15.
    return distance.x < 0 ? distance.x + threshold : distance.x - threshold;
}

void GachaEventTrigger::EachFrame() {
    if (_isTouch) {
        _distance = _touchPosition - _touchBeginPosition;
        if (OnPointerMove) {
            OnPointerMove(MoveOf(_distance, _swipeThreshold));
        }
    } else {
        _distance = _touchEndPosition - _touchBeginPosition;
        if (OnPointerIdle) {
            OnPointerIdle(IdleOf(_distance, _swipeThreshold));
        }
    }
}

} // namespace Tamsel::Gacha
