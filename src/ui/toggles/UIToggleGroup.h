#pragma once

#include "ui/toggles/UIToggle.h"

#include <optional>
#include <vector>

namespace Tamsel {

/// The part of UIToggleGroup that does not depend on its value.
class UIToggleGroupBase : public Component, public IUIToggleGroup {
    DESCRIBED(UIToggleGroupBase, Component);

public:
    /// Takes charge of the toggles. Without an index it keeps the selection, or else selects the first.
    void Init(std::optional<int> toggleIndex = {});
    /// Mind that the group reports a change when `needsCallback` is FALSE, the reverse of a toggle.
    void SetOn(int index, bool needsCallback);
    void OnToggleClick(IUIToggle& toggle) final;
    /// The selection survives it.
    virtual void Dispose();

protected:
    using Toggles = std::vector<Ref<UIToggleBase>>;

    void WhenStarted() override { Init(); }
    /// Collected on first use. A copy, since a listener may dispose of the group.
    Toggles Members();
    /// Throws when none is on.
    UIToggleBase& Selected();

private:
    virtual Toggles Collect() const = 0;
    virtual void ReportChange() = 0;
    void SwitchTo(int index);

    std::optional<Toggles> _toggles;
    std::optional<int> currentIndex;
};

/// Keeps exactly one of the shown toggles on and below its node on, and reports that one's value.
template <class T> class UIToggleGroup : public UIToggleGroupBase {
public:
    Event<T> OnValueChanged;

    T Value() { return ValueOf(Selected()); }

    /// Throws when no toggle carries the value.
    void SetValue(const T& value) {
        const Toggles toggles = Members();
        const auto found = std::ranges::find_if(toggles, [&](const auto& toggle) { return ValueOf(*toggle) == value; });
        if (found == toggles.end()) {
            throw std::invalid_argument("No toggle of the group carries that value.");
        }
        SetOn(static_cast<int>(found - toggles.begin()), false);
    }

    void Dispose() override {
        UIToggleGroupBase::Dispose();
        OnValueChanged.Clear();
    }

private:
    static T ValueOf(const UIToggleBase& toggle) { return static_cast<const UIToggle<T>&>(toggle).Value(); }

    Toggles Collect() const final {
        const auto toggles = Owner().template GetComponentsInChildren<UIToggle<T>>();
        return {toggles.begin(), toggles.end()};
    }

    void ReportChange() final {
        if (OnValueChanged) {
            OnValueChanged(Value());
        }
    }
};

} // namespace Tamsel
