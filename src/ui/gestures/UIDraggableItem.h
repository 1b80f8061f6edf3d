#pragma once

#include "Prelude.h"
#include "engine/reflect/Enum.h"
#include "util/input/EventTriggerCtrl.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Tamsel {

ENUM(DraggableItemEvent, int32_t, Enter, Exit, Down, Disable, Up);

/// Tells a screen what fingers do on an item, so that it can have one dragged onto another.
class UIDraggableItem : public Component {
    DESCRIBED(UIDraggableItem, Component);

public:
    Event<UIDraggableItem&, DraggableItemEvent> OnEventCallBack;

    bool Enable() const { return IsEnabled(); }
    void SetEnable(bool enable) { SetEnabled(enable); }
    void SendEvent(DraggableItemEvent event);

private:
    void WhenCreated() override;
    void WhenDisabled() override { OnEventCallBack(*this, DraggableItemEvent::Disable); }
    void WhenDestroyed() override { _trigger.Dispose(); }

    EventTriggerCtrl _trigger;
};

/// Keeps its node under the finger while one is down.
class UIDragTracer : public Component {
    DESCRIBED(UIDragTracer, Component);

    void EachLateFrame() override;

    Ref<Canvas> _canvas;
};

} // namespace Tamsel
