#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Beside a text that takes hits: it takes them only where its words stand, and none while it has no words. A label
/// under a button thus takes the button's taps where it is written, and leaves its neighbours and an empty label
/// alone.
class TextHitFilter : public Component, public IRaycastFilter {
    DESCRIBED(TextHitFilter, Component);

public:
    bool IsRaycastLocationValid(Vec2 screenPoint, const Ref<Camera>& eventCamera) const override;
};

} // namespace Engine
