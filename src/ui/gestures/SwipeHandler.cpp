/*
 * Pointer events only store where the touch is. EachFrame then turns the stored position into
 * calls on the listener, so several moves within one frame arrive as one OnSwipe. BeginDrag opens
 * a touch and EndDrag closes it, both around the shared isTouch flag.
 */
#include "ui/gestures/SwipeHandler.h"

#include "engine/input/Pointers.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"

namespace Tamsel {

DESCRIBE(SwipeHandler) {
    FIELDS(swipeThreshold);
}

void SwipeHandler::BeginDrag(Vec2 position) {
    BeginPosition = TouchPosition = prevPosition = position;
    swiped = false;
    isTouch = true;
}

// A pointer that leaves and is then released gets here twice; clearing isTouch lets only the first
// call report an end.
void SwipeHandler::EndDrag(Vec2 position) {
    if (!std::exchange(isTouch, false)) {
        return;
    }
    EndPosition = position;
    DragDelta = EndPosition - BeginPosition;
    if (listener) {
        listener->OnEndSwipe(position, swiped);
    }
    swiped = false;
}

void SwipeHandler::OnPointerClick(PointerEvent& event) {
    if (isDrag) {
        return;
    }
    for (const PointerHit& hit : Pointers::RaycastAll(event.position)) {
        // Skipping the own node keeps the click from being sent straight back here.
        if (const auto target = Pointers::FindHandler<IPointerClickHandler>(hit.node); target && target != &Owner()) {
            Pointers::Send(target, &IPointerClickHandler::OnPointerClick, event);
            return;
        }
    }
}

void SwipeHandler::EachFrame() {
    if (!isTouch) {
        return;
    }
    const Vec2 delta = (TouchPosition - std::exchange(prevPosition, TouchPosition)) / Screen::Size();
    // Only the horizontal distance counts: with a threshold of 10, a move of 10 is no swipe yet.
    const bool prevDragging = std::exchange(swiped, std::abs(TouchPosition.x - BeginPosition.x) > swipeThreshold);
    if (swiped && listener) {
        if (!prevDragging) {
            listener->OnBeginSwipe(TouchPosition);
        }
        listener->OnSwipe(delta);
    }
}

void SwipeHandler::Follow(const PointerEvent& event, bool dragging) {
    TouchPosition = event.position;
    isDrag = dragging;
}

} // namespace Tamsel
