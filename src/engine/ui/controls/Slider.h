#pragma once

#include "engine/input/BoundCall.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A value in a range, shown by a fill and a handle. One that is not interactable serves as a gauge.
class Slider : public Selectable, public IDragHandler {
    DESCRIBED(Slider, Selectable);

public:
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    /// From 0 at the least value to 1 at the greatest.
    float NormalizedValue() const { return Math::InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Math::Lerp(_minValue, _maxValue, fraction)); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float min) { SetRange(min, _maxValue); }
    void SetMaxValue(float max) { SetRange(_minValue, max); }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool wholeNumbers);

    Ref<Node> Fill() const { return _fill; }
    Ref<Node> Handle() const { return _handle; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void WhenFieldsChanged() override;

protected:
    void WhenEnabled() override { WhenFieldsChanged(); }

private:
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    bool _vertical = false;

    /// A filled image gets the amount; any other node has its far anchor moved.
    Ref<Node> _fill;

    /// Slides over the whole of its parent.
    Ref<Node> _handle;
    BoundCalls _onValueChanged;
};

} // namespace Engine
