#pragma once

#include "Prelude.h"

namespace Tamsel {

class PrefabPooler;
class UITextCtrlObj;

/// Lends out the small labels that show an event's bonus rate. It gives none while no event is selected.
class IncreaseDispFactory : public Component {
    DESCRIBED(IncreaseDispFactory, Component);

public:
    /// An event without bonuses counts as none.
    void SetEvent(int eventId);
    int EventId() const { return _eventId; }
    void Dispose() { _eventId = 0; }

    /// Null for a character without a bonus.
    Ref<UITextCtrlObj> UseIncrease(const Ref<Node>& rect, int charaId);
    Ref<UITextCtrlObj> Use(const Ref<Node>& rect, int inc);
    void Unuse(const Ref<UITextCtrlObj>& label);

private:
    Ref<UITextCtrlObj> _template;
    Ref<PrefabPooler> _pooler;
    int _eventId = 0;
};

} // namespace Tamsel
