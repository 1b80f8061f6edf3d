#pragma once

#include "engine/input/BoundCall.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A control that a tap switches on and off: a check box, a switch or a tab.
class Toggle : public Selectable, public IPointerClickHandler {
    DESCRIBED(Toggle, Selectable);

public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    /// The one that was set, or else that of its parent node.
    Ref<ToggleGroup> Group() const;
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEvent& event) override;
    void WhenFieldsChanged() override;

protected:
    void WhenEnabled() override;

private:
    void Set(bool isOn, bool notify);

    bool _isOn = false;
    Ref<ToggleGroup> _group;

    /// Active only in that state.
    Ref<Node> _whenOn;
    Ref<Node> _whenOff;
    BoundCalls _onValueChanged;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
    DESCRIBED(ToggleGroup, Component);

public:
    /// Whether a tap may switch off the one that is on.
    bool AllowsSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    /// Null when none is on.
    Ref<Toggle> ActiveToggle() const;
    void SetAllOff();

private:
    friend class Toggle;

    bool _allowSwitchOff = false;
    Ref<Toggle> _active;
};

} // namespace Engine
