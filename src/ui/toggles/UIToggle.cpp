/*
 * Decides what a click or a call does to a toggle: refuse it, leave it to the group, or change the
 * state directly. A group answers through SetOnFromGroup, so both ways end in Change.
 */
#include "ui/toggles/UIToggle.h"

#include "engine/reflect/Describe.h"
#include "sound/SeManager.h"

namespace Tamsel {

DESCRIBE(UIToggleBase) {
    FIELDS(isOn, cueName);
}

void UIToggleBase::SetEnabled(bool enabled) {
    Component::SetEnabled(enabled);
    OnUpdateUI();
}

void UIToggleBase::PlaySe() const {
    if (const Ref<SeManager> sound = cueName.empty() ? nullptr : SeManager::Instance()) {
        sound->PlayCommon(cueName);
    }
}

void UIToggleBase::SetOn(bool on, bool needsCallback) {
    if (!IsChangeable) {
        if (needsCallback) {
            ReportRefusal();
        }
    } else if (Group) {
        Group->OnToggleClick(*this);
    } else {
        Change(on, needsCallback);
    }
}

void UIToggleBase::Dispose() {
    Group = nullptr;
    _onClicked.Clear();
}

void UIToggleBase::OnPointerClick(PointerEvent&) {
    SetOn(!isOn, true);
    _onClicked();
    PlaySe();
}

void UIToggleBase::Change(bool on, bool needsCallback) {
    // Setting the state that it already has raises no event and no redraw.
    if (std::exchange(isOn, on) == on) {
        return;
    }
    // Listeners run before the redraw but already read the new state.
    if (needsCallback) {
        ReportChange();
    }
    OnUpdateUI();
}

} // namespace Tamsel
