/*
 * Passes the pointer events of an item's node on to OnEventCallBack as DraggableItemEvent values,
 * and separately moves a tracer node to the pointer.
 */
#include "ui/gestures/UIDraggableItem.h"

#include "engine/input/EventTrigger.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSpace.h"

namespace Tamsel {

DESCRIBE(UIDraggableItem) {}

DESCRIBE(UIDragTracer) {
    FIELDS(_canvas);
}

void UIDraggableItem::SendEvent(DraggableItemEvent event) {
    Log::Debug("SendEvent[ {} ]", EnumToString(event));
    OnEventCallBack(*this, event);
}

void UIDraggableItem::WhenCreated() {
    const auto relay = [this](PointerEventType type, DraggableItemEvent event) {
        // The item passes itself along, so one handler can serve several items.
        _trigger.Add(type, Bind(this, [this, event] { OnEventCallBack(*this, event); }));
    };
    _trigger.init(Ref<Node>(Owner()));
    relay(PointerEventType::PointerDown, DraggableItemEvent::Down);
    relay(PointerEventType::PointerEnter, DraggableItemEvent::Enter);
    relay(PointerEventType::PointerExit, DraggableItemEvent::Exit);
    relay(PointerEventType::PointerUp, DraggableItemEvent::Up);
}

// Without a pointer down, or without a point on the canvas, the node stays where it was. The point
// is in the canvas's space, so it fits a node whose parent shares that space.
void UIDragTracer::EachLateFrame() {
    if (!Input::PointerIsDown()) {
        return;
    }
    // Into the canvas's own space, whatever draws it: a point of the screen is no local position of the canvas.
    const Node& canvas = _canvas->Owner();
    if (const std::optional<Vec2> point =
            UiSpace::ScreenToLocal(canvas, Input::PointerPosition(), UiSpace::CameraOf(canvas))) {
        Owner().SetLocalPosition(Vec3(*point, 0));
    }
}

} // namespace Tamsel
