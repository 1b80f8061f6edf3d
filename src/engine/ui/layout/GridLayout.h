#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Gives its children one size and sets them in rows, from the top left.
class GridLayout : public LayoutGroup {
    DESCRIBED(GridLayout, LayoutGroup);

public:
    GridLayout() : LayoutGroup(Alignment::Top) {}

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);

    /// 0 takes as many as fit.
    int Columns() const { return _columns; }
    void SetColumns(int columns);

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    bool Sizes(const Node& child, Axis) const override { return TakesPart(child); }

private:
    /// Columns and rows.
    Vec2i Shape(int cellCount) const;
    float ExtentOf(int cells, Axis axis) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    int _columns = 0;

    /// Above 0, the grid has that many rows and fills them column by column.
    int _rows = 0;
};

} // namespace Engine
