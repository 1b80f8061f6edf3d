/*
 * Gives each listed node its own angle about the z axis, on creation, on enabling or on request,
 * as two flags choose.
 */
#include "ui/feedback/UIRandomRotation.h"

#include "engine/core/Random.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(UIRandomRotation) {
    FIELDS(_rotateObjects, _isInitializedAwake, _isInitializedOnEnable);
    METHODS(RotationObjects);
}

void UIRandomRotation::WhenCreated() {
    if (_isInitializedAwake) {
        RotationObjects();
    }
}

void UIRandomRotation::WhenEnabled() {
    if (_isInitializedOnEnable) {
        RotationObjects();
    }
}

void UIRandomRotation::RotationObjects() {
    std::ranges::for_each(_rotateObjects, RotationObject);
}

void UIRandomRotation::RotationObject(const Ref<Node>& node) {
    constexpr float FullTurn = 360;
    // The angle is set and not added, so repeated calls do not build up.
    node->SetEulerAngles({0, 0, Random::Range(0.0f, FullTurn)});
}

} // namespace Tamsel
