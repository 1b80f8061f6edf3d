/*
 * Remembers where a press began and, on release, answers through OnResponse.
 */
#include "ui/gestures/UISwipeAreaCtrl.h"

#include "engine/input/EventTrigger.h"
#include "engine/input/Input.h"

namespace Tamsel {

void UISwipeAreaCtrl::Init() {
    _trigger.init(Ref<Node>(TapArea->Owner()));
    _trigger.Add(PointerEventType::PointerDown, Bind(this, [this] { _dragPosition = Input::PointerPosition(); }));
    _trigger.Add(PointerEventType::PointerUp, Bind(this, &UISwipeAreaCtrl::Answer));
}

void UISwipeAreaCtrl::SetEnable(bool enable) {
    if (TapArea) {
        TapArea->SetEnabled(enable);
    }
}

void UISwipeAreaCtrl::Answer() {
    // Taking the position out means that a release without a press, or after Clear, gives no
    // answer.
    if (const auto pressed = std::exchange(_dragPosition, {})) {
        const Vec2 way = Input::PointerPosition() - *pressed;
        // Squared lengths need no root: a way of (18, 24) gives 900, which just reaches a span of
        // 30.
        const bool isSwipe = glm::dot(way, way) >= SwipeSpan * SwipeSpan;
        OnResponse(!isSwipe ? 0 : way.x > 0 ? -1 : 1);
    }
}

} // namespace Tamsel
