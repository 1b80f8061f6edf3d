#include "engine/ui/layout/KeepInCanvas.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSpace.h"

namespace Engine {

DESCRIBE(KeepInCanvas) {
    FIELDS(_margin);
}

namespace {

/// How far a span from min to max must move to lie between low and high; its low edge wins when it cannot fit.
float Overflow(float min, float max, float low, float high) {
    if (min < low) {
        return low - min;
    }
    if (max > high) {
        return std::max(high - max, low - min);
    }
    return 0;
}

} // namespace

void KeepInCanvas::Keep() {
    Node& node = Owner();
    const Ref<Node> parent = node.Parent();
    const Ref<Canvas> canvas = parent ? Canvas::Of(*parent) : nullptr;
    if (!canvas) {
        return;
    }
    const Node& space = canvas->Root().Owner();
    const Rect bounds = space.LocalRect();
    const Rect box = UiSpace::RectIn(space, node);
    const Vec2 low = bounds.Min() + Vec2(_margin);
    const Vec2 high = bounds.Max() - Vec2(_margin);
    const Vec3 shift{Overflow(box.x, box.Max().x, low.x, high.x), Overflow(box.y, box.Max().y, low.y, high.y), 0};
    if (shift.x == 0 && shift.y == 0) {
        return;
    }
    // The shift is measured on the canvas; the node moves in its parent's space.
    const Vec3 from = parent->WorldToLocal(space.LocalToWorld({0, 0, 0}));
    const Vec3 to = parent->WorldToLocal(space.LocalToWorld(shift));
    node.SetLocalPosition(node.LocalPosition() + (to - from));
}

} // namespace Engine
