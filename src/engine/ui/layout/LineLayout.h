#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up at their own sizes. Along the line, those with a flex share the room that is left; across it,
/// a child without a size, or with stretched anchors, fills the group.
class LineLayout : public LayoutGroup {
    DESCRIBED(LineLayout, LayoutGroup);

public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    bool Sizes(const Node& child, Axis axis) const override;

protected:
    LineLayout(Axis axis, Alignment alignment) : LayoutGroup(alignment), _axis(axis) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);
    void Fill(Node& child, Axis axis) const;

    Axis _axis;
    float _spacing = 0;
};

/// From left to right.
class RowLayout : public LineLayout {
    DESCRIBED(RowLayout, LineLayout);

public:
    RowLayout() : LineLayout(AxisX, Alignment::Center) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
    DESCRIBED(ColumnLayout, LineLayout);

public:
    ColumnLayout() : LineLayout(AxisY, Alignment::Top) {}
};

} // namespace Engine
