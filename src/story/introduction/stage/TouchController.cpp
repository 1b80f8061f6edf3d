#include "story/introduction/stage/TouchController.h"

#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Introduct {

DESCRIBE(TouchController) {
    // Made on first use.
    type.AddedByCode();
}

void TouchController::EachFrame() {
    bool down = false;
    Vec3 position{0};
    if (Input::TouchCount() > 0) {
        const Touch& touch = Input::Touches().front();
        // A click that goes down and up within one frame is down for that frame, so that it is a tap all the same.
        down = !touch.IsOver() || Input::PointerWentDown();
        position = Vec3(touch.position, 0);
    } else if (Input::PointerWentDown() || Input::PointerIsDown()) {
        down = true;
        position = Vec3(Input::PointerPosition(), 0);
    }
    Step(down, down ? position : Vec3(0), down && Pointers::IsOverObject());
}

void TouchController::Step(bool down, Vec3 position, bool overUI) {
    if (_isReleaseMoment) {
        _onUI = false;
    }
    const bool wasTouch = _isTouch;
    _isTouchMoment = false;
    _isReleaseMoment = false;
    _releasePosition = _position;
    _position = position;
    if (down) {
        if (!_isTouch) {
            _isTouchMoment = true;
            _startPosition = position;
        }
        _isTouch = true;
        _onUI = overUI;
    } else {
        _isTouch = false;
    }
    if (wasTouch && !down) {
        _isReleaseMoment = true;
    }
}

} // namespace Tamsel::Introduct
