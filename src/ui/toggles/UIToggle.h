#pragma once

#include "Prelude.h"
#include "engine/input/PointerEvent.h"

namespace Tamsel {

/// What every toggle offers, whatever its value.
class IUIToggle {
public:
    virtual ~IUIToggle() = default;

    virtual Ref<Node> ToggleNode() const = 0;
    /// In a group this selects the toggle, whatever the arguments say.
    virtual void SetOn(bool on, bool needsCallback) = 0;
    virtual void SetOnFromGroup(bool on) = 0;
    virtual void Dispose() = 0;
    /// Follows every click, also one that changed nothing.
    virtual Event<>& OnClicked() = 0;
};

class IUIToggleGroup {
public:
    virtual ~IUIToggleGroup() = default;

    virtual void OnToggleClick(IUIToggle& toggle) = 0;
};

/// The part of UIToggle that does not depend on its value.
class UIToggleBase : public Component, public IUIToggle, public IPointerClickHandler, public IPointerDownHandler {
    DESCRIBED(UIToggleBase, Component);

public:
    /// Null while it stands alone.
    Ref<IUIToggleGroup> Group;
    /// While false, a change is refused and reported as cancelled.
    bool IsChangeable = true;

    bool IsOn() const { return isOn; }
    /// Also refreshes the look.
    void SetEnabled(bool enabled);
    void PlaySe() const;

    Ref<Node> ToggleNode() const final { return Owner(); }
    void SetOn(bool on, bool needsCallback) final;
    void SetOnFromGroup(bool on) final { Change(on, true); }
    void Dispose() override;
    Event<>& OnClicked() final { return _onClicked; }

    void OnPointerClick(PointerEvent& event) final;
    /// Takes the press, so that it reaches no control around the toggle.
    void OnPointerDown(PointerEvent&) final {}

protected:
    virtual void OnUpdateUI() = 0;
    void WhenEnabled() override { OnUpdateUI(); }

private:
    virtual void ReportChange() = 0;
    virtual void ReportRefusal() = 0;
    void Change(bool on, bool needsCallback);

    bool isOn = false;
    Event<> _onClicked;
    std::string cueName = "SE047";
};

/// An on/off control that stands for a value: a check box alone, or a radio button in a UIToggleGroup.
template <class T> class UIToggle : public UIToggleBase {
public:
    Event<T> OnValueChanged;
    Event<T> OnCanceled;

    virtual T Value() const = 0;

    void Dispose() override {
        OnCanceled.Clear();
        OnValueChanged.Clear();
        UIToggleBase::Dispose();
    }

private:
    void ReportChange() final { OnValueChanged(Value()); }
    void ReportRefusal() final { OnCanceled(Value()); }
};

} // namespace Tamsel
