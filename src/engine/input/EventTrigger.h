#pragma once

#include "engine/input/BoundCall.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

#include <map>

namespace Engine {

ENUM(PointerEventType, int32_t, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, BeginDrag = 13,
     EndDrag);

/// Offers its node's pointer events to listeners. Only a drag that nobody listens to bubbles past it, so that a list
/// of such nodes still scrolls.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler {
    DESCRIBED(EventTrigger, Component);

public:
    /// The listeners that code adds; they run after those of the content.
    Event<PointerEvent&>& On(PointerEventType type) { return _listeners[type]; }

    /// Whether code or content listens to that kind, or to any.
    bool HasListeners(PointerEventType type) const;
    bool HasListeners() const;

    /// Those of the content too.
    void RemoveAllListeners();

    void SetPassesDrags(bool passes) { _passesDrags = passes; }

    void OnPointerEnter(PointerEvent& event) override { Fire(PointerEventType::PointerEnter, event); }
    void OnPointerExit(PointerEvent& event) override { Fire(PointerEventType::PointerExit, event); }
    void OnPointerDown(PointerEvent& event) override { Fire(PointerEventType::PointerDown, event); }
    void OnPointerUp(PointerEvent& event) override { Fire(PointerEventType::PointerUp, event); }
    void OnPointerClick(PointerEvent& event) override { Fire(PointerEventType::PointerClick, event); }
    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override { Fire(PointerEventType::BeginDrag, event); }
    void OnDrag(PointerEvent& event) override { Fire(PointerEventType::Drag, event); }
    void OnEndDrag(PointerEvent& event) override { Fire(PointerEventType::EndDrag, event); }

private:
    void Fire(PointerEventType type, PointerEvent& event);

    std::map<PointerEventType, BoundCalls> _calls;

    /// Cleared for an item that is held and carried over others inside a scroll view.
    bool _passesDrags = true;
    std::map<PointerEventType, Event<PointerEvent&>> _listeners;
};

} // namespace Engine
