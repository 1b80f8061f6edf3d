/*
 * Supplies what the concrete groups build on: choosing the children that take part, measuring the
 * room inside the padding, aligning a run in it and putting a child at a distance from the left or
 * top edge. These work on one axis at a time, so widths can be finished before heights.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Engine {

DESCRIBE(LayoutGroup) {
    FIELDS(_padding, _align);
}

void LayoutGroup::SetPadding(Padding padding) {
    _padding = padding;
    WhenFieldsChanged();
}

void LayoutGroup::SetAlignment(Alignment alignment) {
    _align = alignment;
    WhenFieldsChanged();
}

void LayoutGroup::WhenCreated() {
    SizeFitter::AddWhereUnsized(Owner());
}

bool LayoutGroup::TakesPart(const Node& child) {
    const LayoutElement* element = Layout::FindEnabled<LayoutElement>(child);
    return !element || !element->IgnoresLayout();
}

std::vector<Node*> LayoutGroup::Participants() const {
    std::vector<Node*> children;
    for (const auto& child : Owner().OwnedChildren()) {
        if (child->ActiveSelf() && TakesPart(*child)) {
            children.push_back(child.get());
        }
    }
    return children;
}

float LayoutGroup::InnerSize(Axis axis) const {
    return Owner().Size()[axis] - _padding.Total(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float extent) const {
    // With 10 of padding, 300 of room and a centred run of 200, the start is 10 + 100 * 0.5 = 60.
    // A run longer than the room makes the difference negative, so a centred one sticks out on
    // both sides.
    return _padding.Before(axis) + (InnerSize(axis) - extent) * FractionFromTopLeft(_align)[axis];
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float extent) {
    Vec2 anchorMin = child.AnchorMin();
    Vec2 anchorMax = child.AnchorMax();
    Vec2 position = child.AnchoredPosition();
    anchorMin[axis] = anchorMax[axis] = axis == AxisX ? 0 : 1;
    // Y grows upwards while `start` counts down from the top, hence the minus signs. A child 40
    // high, 10 below the top, with its pivot at half height, gets -10 - 20 = -30.
    position[axis] = axis == AxisX ? start + extent * child.Pivot().x : -start - extent * (1 - child.Pivot().y);
    child.SetAnchors(anchorMin, anchorMax);
    child.SetAnchoredPosition(position);
    // Comes after the anchors are set, because SetExtent subtracts their span, which is now 0 on
    // this axis.
    Layout::SetExtent(child, axis, extent);
}

} // namespace Engine
