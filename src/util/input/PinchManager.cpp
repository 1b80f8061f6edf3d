/*
 * Measures the finger distance in each frame with exactly two touches and publishes the start, the
 * changes and the end of a pinch.
 */
#include "util/input/PinchManager.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(PinchManager) {
    FIELDS(_distanceCorrection);
}

void PinchManager::EachFrame() {
    const bool wasPinch = std::exchange(_isPinch, Input::TouchCount() == 2);
    if (_isPinch) {
        _prevDistance = std::exchange(_distance, CurrentDistance());
    }
    // The frame that begins a pinch sends no scale, since _prevDistance is then left over from
    // before.
    if (_isPinch != wasPinch) {
        _pinchBeginSubject(_isPinch);
    } else if (_isPinch) {
        _pinchScaleSubject(_distance - _prevDistance);
    }
}

float PinchManager::CurrentDistance() const {
    const auto touches = Input::Touches();
    // With the default 100, fingers moving from 300 to 350 pixels apart report 0.5.
    return glm::distance(touches[0].position / _distanceCorrection, touches[1].position / _distanceCorrection);
}

} // namespace Tamsel
