/*
 * Keeps a number within a range and shows it through a fill and a handle. A press or drag is
 * measured along the track and becomes a normalized value, while the setters round and limit what
 * they are given. The display is brought up to date before listeners hear of a change.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/input/Pointers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Image.h"

#include <cmath>

namespace Engine {

DESCRIBE(Slider) {
    FIELDS(_value, _minValue, _maxValue, _wholeNumbers, _vertical, _onValueChanged);
    OPTIONAL_FIELDS(_fill, _handle);
    METHODS(SetValue);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and limiting, so a drag within the same whole number notifies
    // nobody.
    if (_value != before) {
        InvokeAll(_onValueChanged, {.integer = Math::RoundToInt(_value), .number = _value});
        OnValueChanged(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // The range has the last word: with whole numbers and a maximum of 2.5, 3 becomes 2.5. NaN is
    // caught first, as comparisons would not limit it.
    _value = std::isnan(value) ? _minValue
                               : Math::Clamp(_wholeNumbers ? std::nearbyint(value) : value, _minValue, _maxValue);
    WhenFieldsChanged();
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The value jumps to the finger at the press, without waiting for a drag.
    OnDrag(event);
}

void Slider::OnPotentialDrag(PointerEvent& event) {
    if (!AcceptsInput()) {
        Pointers::PassDragUp(Owner(), event);
    }
}

void Slider::OnDrag(PointerEvent& event) {
    // The handle's parent stays put while the handle moves, so it can serve as the measure.
    const Ref<Node> track = _handle ? _handle->Parent() : Ref(&Owner());
    const std::optional<Vec2> point = UiSpace::ScreenToLocal(*track, event.position, event.pressHit.camera);
    if (point && AcceptsInput()) {
        const Rect rect = track->LocalRect();
        // As an index, _vertical picks x when false and y when true.
        SetNormalizedValue(Math::InverseLerp(rect.Min()[_vertical], rect.Max()[_vertical], (*point)[_vertical]));
    }
}

void Slider::WhenFieldsChanged() {
    // Only the anchor along the slider changes; the other axis keeps what the content gave it.
    const auto moved = [this](Vec2 anchor) {
        anchor[_vertical] = NormalizedValue();
        return anchor;
    };
    if (const Ref<Image> image = _fill ? _fill->GetComponent<Image>() : nullptr;
        image && image->Type() == ImageType::Filled) {
        image->SetFillAmount(NormalizedValue());
    } else if (_fill) {
        _fill->SetAnchorMax(moved(_fill->AnchorMax()));
    }
    if (_handle) {
        _handle->SetAnchors(moved(_handle->AnchorMin()), moved(_handle->AnchorMax()));
    }
}

} // namespace Engine
