/*
 * Keeps a set of toggles in step with one selected index. A click reaches OnToggleClick through
 * the toggle's `Group`, which Init has to set first; the toggles are then switched, and the group
 * reports the change.
 */
#include "ui/toggles/UIToggleGroup.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/IEnumerableEx.h"

namespace Tamsel {

DESCRIBE(UIToggleGroupBase) {}

void UIToggleGroupBase::Init(std::optional<int> toggleIndex) {
    for (const auto& toggle : Members()) {
        toggle->Group = this;
    }
    if (toggleIndex || !currentIndex) {
        SetOn(toggleIndex.value_or(0), false);
    }
}

void UIToggleGroupBase::SetOn(int index, bool needsCallback) {
    // The toggles switch before any report, since the reported value is read from the one that is
    // on.
    SwitchTo(index);
    if (!needsCallback && currentIndex != index) {
        ReportChange();
    }
    currentIndex = index;
}

void UIToggleGroupBase::OnToggleClick(IUIToggle& toggle) {
    const int index = IEnumerableEx::IndexOf(Members(), Ref<IUIToggle>(toggle));
    if (currentIndex != index) {
        SwitchTo(index);
        currentIndex = index;
        ReportChange();
    }
}

void UIToggleGroupBase::Dispose() {
    // Empties the cache, so the next use collects the toggles afresh.
    for (const auto& toggle : std::exchange(_toggles, {}).value_or(Toggles())) {
        if (toggle) {
            toggle->Dispose();
        }
    }
}

UIToggleGroupBase::Toggles UIToggleGroupBase::Members() {
    if (!_toggles) {
        _toggles = Collect();
    }
    return *_toggles;
}

UIToggleBase& UIToggleGroupBase::Selected() {
    for (const auto& toggle : Members()) {
        if (toggle->IsOn()) {
            return *toggle;
        }
    }
    throw std::logic_error("No toggle of the group is on.");
}

void UIToggleGroupBase::SwitchTo(int index) {
    // For index 1 of three, the toggles get false, true, false; those already in that state ignore
    // it.
    for (int place = 0; const auto& toggle : Members()) {
        toggle->SetOnFromGroup(place++ == index);
    }
}

} // namespace Tamsel
