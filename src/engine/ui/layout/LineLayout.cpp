/*
 * Lines children up along one axis and aligns or stretches each by itself across it. PreferredSize
 * adds up what the children ask for, so that a fitter can size the group before Arrange runs.
 * Arrange along the line first measures the children of fixed size, then divides what is left
 * among those with a flex, and only then places them all.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Engine {
namespace {

float FlexOf(const Node& child) {
    const LayoutElement* element = Layout::FindEnabled<LayoutElement>(child);
    return element ? element->Flex() : 0;
}

// A fitted child is asked for its size anew, since its group is arranged before the child is
// fitted and its node may still have an outdated size.
float OwnExtent(const Node& child, Axis axis) {
    return SizeFitter::Fits(child, axis) ? Layout::PreferredSize(child, axis) : child.Size()[axis];
}

/// What a child that takes its size from the group asks of a group that takes its size from the children.
float ContentExtent(const Node& child, Axis axis) {
    // The child's present size came from the group; counting it would keep the group from ever
    // shrinking again.
    return Layout::FindEnabled<IContentSize>(child) ? Layout::PreferredSize(child, axis) : 0;
}

} // namespace

DESCRIBE(LineLayout) {
    FIELDS(_spacing);
}

DESCRIBE(RowLayout) {}

DESCRIBE(ColumnLayout) {}

void LineLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    WhenFieldsChanged();
}

float LineLayout::PreferredSize(Axis axis) const {
    float size = 0;
    float gap = 0;
    for (const Node* child : Participants()) {
        if (axis == _axis) {
            // The first exchange yields 0 and the later ones the spacing, so gaps lie only between
            // children.
            size += std::exchange(gap, _spacing) +
                    (FlexOf(*child) > 0 ? ContentExtent(*child, axis) : OwnExtent(*child, axis));
        } else {
            size = std::max(size,
                            Layout::IsStretched(*child, axis) ? ContentExtent(*child, axis) : OwnExtent(*child, axis));
        }
    }
    return size + GetPadding().Total(axis);
}

bool LineLayout::Sizes(const Node& child, Axis axis) const {
    if (!TakesPart(child)) {
        return false;
    }
    // Texts wrap at a column's width, but nothing gains from being as high as its row.
    return axis == _axis ? FlexOf(child) > 0 : axis == AxisX && !SizeFitter::Fits(Owner(), axis);
}

void LineLayout::Arrange(Axis axis) {
    if (axis == _axis) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LineLayout::ArrangeAlong() {
    const std::vector<Node*> children = Participants();
    std::vector<float> extents;
    float totalFlex = 0;
    // Starting one spacing below zero cancels the one added after the last child: two children of
    // 50 with a spacing of 10 use -10 + 60 + 60 = 110.
    float used = -_spacing;
    for (const Node* child : children) {
        totalFlex += FlexOf(*child);
        // A child with a flex counts as 0 for now, but its spacing is already taken from the room.
        used += extents.emplace_back(FlexOf(*child) > 0 ? 0 : OwnExtent(*child, _axis)) + _spacing;
    }
    // When the fixed children overflow the group, the flexible ones share nothing rather than a
    // negative size.
    const float spare = std::max(InnerSize(_axis) - used, 0.0f);
    for (size_t index = 0; index < children.size(); ++index) {
        if (const float flex = FlexOf(*children[index]); flex > 0) {
            // With 90 to spare, a flex of 1 gets 30 and a flex of 2 gets 60. A flex above 0 proves
            // that there is an enabled element, so the pointer is not null. What a limit cuts off
            // is not handed to the others; it stays free, and the alignment below makes use of it.
            extents[index] =
                Layout::FindEnabled<LayoutElement>(*children[index])->Limit(spare * flex / totalFlex, _axis);
            used += extents[index];
        }
    }
    float start = AlignedStart(_axis, used);
    for (size_t index = 0; index < children.size(); ++index) {
        Place(*children[index], _axis, start, extents[index]);
        start += extents[index] + _spacing;
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    for (Node* child : Participants()) {
        // A filled child gets stretched anchors, so later layouts find it here again although its
        // size is no longer 0.
        const bool isUnsized = child->Size()[axis] == 0 || Layout::IsStretched(*child, axis);
        if (isUnsized && !SizeFitter::Fits(*child, axis)) {
            Fill(*child, axis);
        } else {
            const float extent = OwnExtent(*child, axis);
            Place(*child, axis, AlignedStart(axis, extent), extent);
        }
    }
}

void LineLayout::Fill(Node& child, Axis axis) const {
    const Padding& padding = GetPadding();
    const float lower = axis == AxisX ? padding.left : padding.bottom;
    Vec2 anchorMin = child.AnchorMin();
    Vec2 anchorMax = child.AnchorMax();
    Vec2 position = child.AnchoredPosition();
    Vec2 sizeDelta = child.SizeDelta();
    anchorMin[axis] = 0;
    anchorMax[axis] = 1;
    // With anchors at both edges the size is the group's plus this delta, so the child follows the
    // group's size by itself.
    sizeDelta[axis] = -padding.Total(axis);
    // The delta is shared out around the pivot, and this moves the lower edge back to its padding.
    // With 10 on the left, 30 on the right and a centred pivot, the delta is -40 and the position
    // 10 - 20 = -10.
    position[axis] = lower + sizeDelta[axis] * child.Pivot()[axis];
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(position);
}

} // namespace Engine
