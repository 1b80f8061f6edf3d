#pragma once

#include "Prelude.h"
#include "engine/input/PointerEvent.h"

namespace Tamsel {

class ISwipeListener {
public:
    virtual ~ISwipeListener() = default;

    virtual void OnBeginSwipe(Vec2 position) = 0;
    /// Every frame of a swipe, in fractions of the screen.
    virtual void OnSwipe(Vec2 delta) = 0;
    /// Ends every touch, swipe or not.
    virtual void OnEndSwipe(Vec2 position, bool swiped) = 0;
};

/// Reports horizontal swipes over its area, and lets plain taps through to what lies beneath.
class SwipeHandler : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerExitHandler,
                     public IDragHandler,
                     public IPointerClickHandler {
    DESCRIBED(SwipeHandler, Component);

public:
    Vec2 BeginPosition{0};
    Vec2 TouchPosition{0};
    Vec2 EndPosition{0};
    /// The whole way of the last finished touch, in pixels.
    Vec2 DragDelta{0};

    void Init(Ref<ISwipeListener> receiver) { listener = std::move(receiver); }
    void BeginDrag(Vec2 position);
    void EndDrag(Vec2 position);

    void OnPointerDown(PointerEvent& event) override { BeginDrag(event.position); }
    void OnPointerUp(PointerEvent& event) override { EndDrag(event.position); }
    void OnPointerExit(PointerEvent& event) override { EndDrag(event.position); }
    void OnBeginDrag(PointerEvent& event) override { Follow(event, true); }
    void OnDrag(PointerEvent& event) override { Follow(event, isDrag); }
    void OnEndDrag(PointerEvent& event) override { Follow(event, false); }
    void OnPointerClick(PointerEvent& event) override;

private:
    void EachFrame() override;
    void Follow(const PointerEvent& event, bool dragging);

    float swipeThreshold = 10;

    Ref<ISwipeListener> listener;
    Vec2 prevPosition{0};
    bool isTouch = false;
    bool swiped = false;
    bool isDrag = false;
};

} // namespace Tamsel
