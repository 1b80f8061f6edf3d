/*
 * Switches toggles and settles which one of a group is on. Taps, setters, joining a group and
 * enabling all end in Set. It stores and shows the state, then displaces the group's former
 * toggle, and notifies last.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(Toggle) {
    FIELDS(_isOn, _onValueChanged);
    OPTIONAL_FIELDS(_group, _whenOn, _whenOff);
    METHODS(SetIsOn);
}

DESCRIBE(ToggleGroup) {
    FIELDS(_allowSwitchOff);
}

Ref<ToggleGroup> Toggle::Group() const {
    const Ref<Node> parent = Owner().Parent();
    return _group || !parent ? _group : parent->GetComponent<ToggleGroup>();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    _group = std::move(group);
    // The state stays, so only a toggle displaced in the new group is notified.
    Set(_isOn, true);
}

void Toggle::OnPointerClick(PointerEvent&) {
    const Ref<ToggleGroup> group = Group();
    if (AcceptsInput() && (!_isOn || !group || group->AllowsSwitchOff())) {
        SetIsOn(!_isOn);
    }
}

void Toggle::WhenFieldsChanged() {
    if (_whenOn) {
        _whenOn->SetActive(_isOn);
    }
    if (_whenOff) {
        _whenOff->SetActive(!_isOn);
    }
}

void Toggle::WhenEnabled() {
    Set(_isOn, true);
}

void Toggle::Set(bool isOn, bool notify) {
    const bool changed = std::exchange(_isOn, isOn) != isOn;
    WhenFieldsChanged();
    if (const Ref<ToggleGroup> group = Group(); group && isOn) {
        const Ref<Toggle> before = group->ActiveToggle();
        // Stored before the old toggle is switched off, so that its listeners already find this
        // one active.
        group->_active = this;
        if (before && before != this) {
            before->Set(false, notify);
        }
    }
    if (changed && notify) {
        InvokeAll(_onValueChanged, {.integer = isOn});
        OnValueChanged(isOn);
    }
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    // The stored toggle may since have been switched off or moved to another group, hence the
    // checks on reading.
    return _active && _active->IsOn() && _active->Group() == this ? _active : nullptr;
}

void ToggleGroup::SetAllOff() {
    if (const Ref<Toggle> active = ActiveToggle()) {
        active->SetIsOn(false);
    }
}

} // namespace Engine
