#pragma once

#include "Prelude.h"
#include "engine/input/BoundCall.h"
#include "engine/input/PointerEvent.h"
#include "engine/reflect/Describe.h"
#include "util/extensions/IEnumerableEx.h"

#include <vector>

namespace Tamsel {

/// A button that steps through the values of an enumeration, and wraps around.
template <DescribedEnum T> class UISwitch : public Component, public IPointerClickHandler {
public:
    Action<T> OnValueChanged;

    T Value() const { return _value; }

    void SetValue(T value) {
        if (std::exchange(_value, value) != value) {
            InvokeAll(onValueChanged);
            _changed();
        }
    }

    void OnPointerClick(PointerEvent&) final {
        std::vector<T> values = EnumValues<T>();
        std::ranges::sort(values);
        SetValue(values[(IEnumerableEx::IndexOf(values, _value) + 1) % values.size()]);
    }

protected:
    virtual void OnUpdateUI() = 0;

    void WhenCreated() override {
        _changed = Bind(this, [this] {
            OnUpdateUI();
            OnValueChanged(_value);
        });
    }

    void WhenEnabled() override { OnUpdateUI(); }

    void WhenDestroyed() override {
        _changed = nullptr;
        OnValueChanged = nullptr;
    }

private:
    T _value{};
    BoundCalls onValueChanged;
    /// Empty until the first activation, before which a value is only stored.
    Action<> _changed;

    DESCRIBED_TEMPLATE(UISwitch, Component) { FIELDS(_value, onValueChanged); }
};

} // namespace Tamsel
