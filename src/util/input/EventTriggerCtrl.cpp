/*
 * Forwards a node's pointer events to callbacks that take no event. An init has to come before
 * Add, which attaches to the trigger bound at that moment and otherwise only records the callback.
 */
#include "util/input/EventTriggerCtrl.h"

namespace Tamsel {

void EventTriggerCtrl::init(const Ref<Node>& node) {
    if (node) {
        _trigger = node->GetOrAddComponent<EventTrigger>();
    }
}

void EventTriggerCtrl::init(const Ref<Component>& component) {
    if (component) {
        // A null component leaves the earlier binding as it is.
        init(Ref<Node>(component->Owner()));
    }
}

void EventTriggerCtrl::Add(PointerEventType type, Action<> callback) {
    _entrys.push_back({type, callback});
    if (_trigger) {
        _trigger->On(type).Add([callback](PointerEvent&) { callback(); });
    }
}

void EventTriggerCtrl::SetEnable(bool enable) {
    if (_trigger && enable != _enable) {
        _trigger->SetEnabled(_trigger->HasListeners());
        _enable = enable;
    }
}

void EventTriggerCtrl::Dispose() {
    if (_trigger) {
        _trigger->RemoveAllListeners();
    }
}

} // namespace Tamsel
