#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Places its node's active children, anchoring them at the top left. Disabled, it leaves them where they are. A
/// group that was given no size takes that of its children.
class LayoutGroup : public Component, public IContentSize {
    DESCRIBED(LayoutGroup, Component);

public:
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding);

    /// Where the children lie when there is room to spare.
    Alignment GetAlignment() const { return _align; }
    void SetAlignment(Alignment alignment);

    /// Places the children on one axis.
    virtual void Arrange(Axis axis) = 0;

    /// Whether it would give a size to a child that has none.
    virtual bool Sizes(const Node& child, Axis axis) const = 0;

    void WhenFieldsChanged() override { Layout::MarkDirty(Owner()); }

protected:
    explicit LayoutGroup(Alignment alignment) : _align(alignment) {}

    static bool TakesPart(const Node& child);
    std::vector<Node*> Participants() const;

    /// The room inside the padding.
    float InnerSize(Axis axis) const;

    /// From the left or top edge to a run of that extent, once it is aligned.
    float AlignedStart(Axis axis, float extent) const;

    /// Puts the child's left or top edge `start` away from the group's.
    static void Place(Node& child, Axis axis, float start, float extent);

private:
    void WhenCreated() override;
    void WhenEnabled() override { WhenFieldsChanged(); }
    void WhenNodeChanged(NodeChange) override { WhenFieldsChanged(); }

    Padding _padding;
    Alignment _align;
};

} // namespace Engine
