/*
 * Reports taps and long taps from pointer events on an area. OnPress starts a countdown, EachFrame
 * turns its end into a LongTap, and OnRelease reports what remains. _check means that the press is
 * still undecided.
 */
#include "ui/buttons/UITappableObject.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Graphic.h"

namespace Tamsel {
namespace {

constexpr float LongTapSeconds = 0.2f;

} // namespace

DESCRIBE(UITappableObject) {
    FIELDS(_tapArea, _enableLongTap);
}

Ref<Node> UITappableObject::RefTappableArea() const {
    return _tapArea ? Ref<Node>(_tapArea->Owner()) : nullptr;
}

void UITappableObject::WhenCreated() {
    _evelts.init(RefTappableArea());
    _evelts.Add(PointerEventType::PointerDown, Bind(this, &UITappableObject::OnPress));
    _evelts.Add(PointerEventType::PointerUp, Bind(this, &UITappableObject::OnRelease));
}

void UITappableObject::WhenDestroyed() {
    _evelts.Dispose();
    OnClickCallBack = nullptr;
}

void UITappableObject::OnPress() {
    _longtapCount = LongTapSeconds;
    _check = _enableLongTap;
    _longTap = false;
    if (!_enableLongTap) {
        OnClickCallBack(TapEvent::Tap);
    }
}

void UITappableObject::EachFrame() {
    if (!_check) {
        return;
    }
    _longtapCount -= Time::Delta();
    if (_longtapCount <= 0) {
        _check = false;
        _longTap = true;
        OnClickCallBack(TapEvent::LongTap);
    }
}

void UITappableObject::OnRelease() {
    // With long taps on, a release after 0.1 seconds finds _check set and reports Tap; after 0.3
    // seconds the LongTap has gone out, so it reports Exit. With them off, both flags are false
    // and nothing follows the Tap.
    if (std::exchange(_check, false) || _longTap) {
        OnClickCallBack(_longTap ? TapEvent::Exit : TapEvent::Tap);
    }
}

} // namespace Tamsel
