#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Keeps its node's rectangle inside its canvas: after everything has moved it in a frame, a node that reaches past an
/// edge is shifted back by as much as it overflows. A node wider or higher than the canvas keeps its left or bottom
/// edge in. Where it stands inside the canvas is left alone.
class KeepInCanvas : public Component {
    DESCRIBED(KeepInCanvas, Component);

public:
    /// The gap kept between the node and each edge of the canvas.
    float Margin() const { return _margin; }
    void SetMargin(float margin) { _margin = margin; }

    /// Shifts the node back inside now; a node outside every canvas stays where it is.
    void Keep();

private:
    void EachLateFrame() override { Keep(); }

    float _margin = 0;
};

} // namespace Engine
