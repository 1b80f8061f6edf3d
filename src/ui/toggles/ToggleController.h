#pragma once

#include "Prelude.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Toggle.h"

namespace Tamsel {

/// Reports the changes of a plain check box as a value that the subclass makes of it.
template <class T> class ToggleController : public Component {
public:
    Ref<Engine::Toggle> Toggle;

    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;

    /// Replaces the callback that was set before; null removes it.
    void SetOnValueChanged(Action<T> callback) {
        Toggle->OnValueChanged.Remove(_onValueChanged);
        if (callback) {
            _onValueChanged = Toggle->OnValueChanged.Add(this, [this, callback](bool) { callback(Value()); });
        }
    }

protected:
    virtual void OnChangeUI() {}

    void WhenCreated() override {
        Toggle->OnValueChanged.Add(this, [this](bool) { OnChangeUI(); });
    }

private:
    Subscription _onValueChanged;

    DESCRIBED_TEMPLATE(ToggleController, Component) { FIELDS(Toggle); }
};

} // namespace Tamsel
