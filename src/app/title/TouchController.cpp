/*
 * Turns the raw finger or mouse input into one touch state a frame and tells the listeners while a
 * touch lasts. InputUpdate clears the state, lets ReadDevice fill it through TouchAt, and then
 * derives the release by comparing with the previous frame.
 */
#include "app/title/TouchController.h"

#include "api/realtime/events/TapEvent.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Title {

DESCRIBE(TouchController) {}

void TouchController::UnRegister(const Ref<Listener>& listener) {
    // Removes one entry only: a listener registered twice is still told once a frame.
    if (const auto found = std::ranges::find(_eventListeners, listener); found != _eventListeners.end()) {
        _eventListeners.erase(found);
    }
}

void TouchController::InputUpdate() {
    const bool wasTouched = std::exchange(_isTouch, false);
    _isTouchMoment = false;
    _position = Vec3(0);
    ReadDevice(wasTouched);
    if (_isTouchMoment) {
        _startPosition = _position;
    }
    _isReleaseMoment = wasTouched && !_isTouch;

    if (_isTouch) {
        // Walks a copy, so a listener may register or unregister during Notify.
        for (const Ref<Listener>& listener : std::vector(_eventListeners)) {
            if (listener) {
                Events::TapEvent event;
                event.Position = _position;
                listener->Notify(event);
            }
        }
    }
}

void TouchController::ReadDevice(bool wasTouched) {
    const bool hasFinger = Input::TouchCount() > 0;
    if (_inputType == InputType::None) {
        _inputType = hasFinger ? InputType::Touch : Input::PointerIsDown() ? InputType::Mouse : InputType::None;
    }
    if (_inputType == InputType::Touch && hasFinger) {
        TouchAt(Input::Touches().front().position, !wasTouched);
    } else if (_inputType == InputType::Mouse && (Input::PointerWentDown() || Input::PointerIsDown())) {
        TouchAt(Input::PointerPosition(), Input::PointerWentDown());
    } else {
        // Letting go frees the choice, so the next touch may come from the other device.
        _inputType = InputType::None;
    }
}

void TouchController::TouchAt(Vec2 position, bool begins) {
    _isTouch = true;
    _isTouchMoment = begins;
    _position = _lastTouchPosition = Vec3(position, 0);
}

} // namespace Tamsel::Title
