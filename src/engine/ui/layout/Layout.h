#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Indexes a Vec2.
enum Axis : int { AxisX, AxisY };

/// Where something smaller lies in a rectangle.
ENUM(Alignment, uint8_t, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// 0 for left and top, 1 for right and bottom.
Vec2 FractionFromTopLeft(Alignment alignment);

/// Space kept free inside a rectangle.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// At the left or top.
    float Before(Axis axis) const { return axis == AxisX ? left : top; }
    float Total(Axis axis) const { return axis == AxisX ? left + right : top + bottom; }

    RECORD(Padding, left, top, right, bottom);
};

/// A component that knows how much room its node's content needs. Widths are settled before heights are asked for.
struct IContentSize {
    virtual ~IContentSize() = default;
    virtual float PreferredSize(Axis axis) const = 0;
};

/// Runs the layout groups and size fitters that a change has touched, once a frame after the late updates.
namespace Layout {

/// Has the node, and the groups that it lies in, laid out again in this frame.
void MarkDirty(Node& node);

/// Lays out the node and everything below it at once.
void RebuildNow(Node& node);

/// Does at once what is due for this frame.
void Flush();

/// Fires once a frame, just before the layout.
Event<>& BeforeFlush();

/// What the node's content needs, within the limits of its LayoutElement; its own size when it has no content.
float PreferredSize(const Node& node, Axis axis);

/// How many trees have been laid out in this run.
int RebuildCount();

/// The node's first enabled T, also on a node that is not active.
template <class T> T* FindEnabled(const Node& node) {
    for (const auto& component : node.OwnedComponents()) {
        if (auto* found = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

/// Its anchors lie apart, so that it follows its parent's size.
bool IsStretched(const Node& node, Axis axis);
void SetExtent(Node& node, Axis axis, float extent);

} // namespace Layout
} // namespace Engine
