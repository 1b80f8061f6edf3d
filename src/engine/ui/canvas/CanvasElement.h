#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class InlineRenderer;
class Mask;
class RectMask;
class Selectable;

/// The enabled components of one node that matter to its canvas.
struct CanvasParts {
    static CanvasParts Of(const Node& node);

    /// Also when it is disabled.
    const Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    InlineRenderer* renderer = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const RectMask* rectMask = nullptr;
    const Selectable* control = nullptr;
};

/// Base of what a canvas looks for as it walks its tree, which it does with one cast for each component.
class CanvasElement : public Component {
    DESCRIBED(CanvasElement, Component);

private:
    friend struct CanvasParts;

    virtual void Enlist(CanvasParts& parts) = 0;
};

} // namespace Engine
