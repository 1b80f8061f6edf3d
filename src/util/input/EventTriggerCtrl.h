#pragma once

#include "Prelude.h"
#include "engine/input/EventTrigger.h"

namespace Tamsel {

/// Attaches callbacks to the pointer events of a node. They stay until Dispose or the end of the node.
class EventTriggerCtrl {
public:
    /// Binds the node's EventTrigger, adding one if need be. Callbacks that were added before are not carried over.
    void init(const Ref<Node>& node);
    void init(const Ref<Component>& component);

    void Add(PointerEventType type, Action<> callback);

    /// On any change the trigger is enabled exactly if it has listeners, whatever the new value.
    bool Enable() const { return _enable; }
    void SetEnable(bool enable);

    /// Removes all of the trigger's listeners, also those that others have added.
    void Dispose();

private:
    struct Entry {
        PointerEventType type;
        Action<> callback;
    };

    Ref<EventTrigger> _trigger;
    std::vector<Entry> _entrys;
    bool _enable = false;
};

} // namespace Tamsel
