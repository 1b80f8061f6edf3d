/*
 * Passes a pointer event to the content's calls for its kind, then to the listeners of code.
 * Whether to keep a drag is settled earlier, at the press.
 */
#include "engine/input/EventTrigger.h"

#include "engine/input/Pointers.h"
#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(EventTrigger) {
    // An EventTriggerCtrl gives its node one.
    type.AddedByCode();
    type.Field("on", &Self::_calls);
    FIELDS(_passesDrags);
}

bool EventTrigger::HasListeners(PointerEventType type) const {
    const auto listeners = _listeners.find(type);
    // On() creates an empty entry, even from Fire, so being in the map does not yet mean that
    // somebody listens.
    return _calls.contains(type) || (listeners != _listeners.end() && listeners->second);
}

void EventTrigger::RemoveAllListeners() {
    // Emptied rather than erased, since one of them may be firing.
    for (auto& [type, listeners] : _listeners) {
        listeners.Clear();
    }
    _calls.clear();
}

bool EventTrigger::HasListeners() const {
    return std::ranges::any_of(EnumValues<PointerEventType>(), [this](auto type) { return HasListeners(type); });
}

void EventTrigger::OnPotentialDrag(PointerEvent& event) {
    using enum PointerEventType;
    // This trigger is itself one of the node's drag handlers, so a count above one means another
    // component wants the drag.
    if (!_passesDrags || HasListeners(BeginDrag) || HasListeners(Drag) || HasListeners(EndDrag) ||
        Owner().GetComponents<IDragHandler>().size() > 1) {
        return;
    }
    Pointers::PassDragUp(Owner(), event);
}

void EventTrigger::Fire(PointerEventType type, PointerEvent& event) {
    if (const auto calls = _calls.find(type); calls != _calls.end()) {
        InvokeAll(calls->second);
    }
    On(type)(event);
}

} // namespace Engine
