#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Scales the canvas of its node so that it measures the reference resolution in width, in height, or in between.
class CanvasScaler final : public Component {
    DESCRIBED(CanvasScaler, Component);

public:
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }

    /// 0 matches the width and 1 the height.
    float Match() const { return _match; }
    void SetMatch(float match) { _match = match; }

    /// Pixels to one unit on a screen of that size.
    float ScaleFor(Vec2 pixels) const;

private:
    Vec2 _referenceResolution = Screen::PortraitSize;
    float _match = 0;
};

} // namespace Engine
