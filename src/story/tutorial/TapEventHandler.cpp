/*
 * Polls the first touch, or else the mouse, once a frame and derives press, release and tap from
 * the change against the frame before.
 */
#include "story/tutorial/TapEventHandler.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(TapEventHandler) {}

void TapEventHandler::EachFrame() {
    // Cleared a frame late, so that IsReleaseMoment can still tell whether the touch was on the
    // interface when last held.
    if (_isReleaseMoment) {
        _onUI = false;
    }
    // A finger that has been lifted no longer counts, nor does a mouse button that has come up.
    bool pressed = false;
    Vec2 position = _position;
    if (const auto touches = Input::Touches(); !touches.empty()) {
        pressed = !touches.front().IsOver();
        position = touches.front().position;
    } else if (Input::PointerWentDown() || Input::PointerIsDown()) {
        pressed = true;
        position = Input::PointerPosition();
    }
    const bool wasPressed = _isTouch;
    _isTouchMoment = false;
    _isReleaseMoment = false;
    // Taken before _position changes, so in the release frame this is where the touch was last
    // held.
    _releasePosition = _position;
    _position = position;

    if (pressed) {
        if (!wasPressed) {
            _timer = 0;
            _isTouchMoment = true;
            _startPosition = _position;
        }
        _isTouch = true;
        _onUI = Pointers::IsOverObject();
        _timer += Time::Delta();
    } else {
        _isTouch = false;
    }
    if (wasPressed && !pressed) {
        _isReleaseMoment = true;
        // The limit is inclusive: a press held for 0.4 seconds is a tap, one for 0.6 is not. OnTap
        // runs for touches on the interface too.
        if (_timer <= TapSeconds && OnTap) {
            OnTap();
        }
    }
}

} // namespace Tamsel
