/*
 * Derives the number of columns and rows from the child count, and takes both the preferred size
 * and every child's cell from that one shape, so the two agree. A change through a setter reaches
 * the screen by way of WhenFieldsChanged, which queues the node for layout.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Engine {
namespace {

/// Keeps a column that fits exactly from being lost to rounding.
constexpr float Slack = 0.01f;

} // namespace

DESCRIBE(GridLayout) {
    FIELDS(_cellSize, _spacing, _columns, _rows);
}

void GridLayout::SetCellSize(Vec2 size) {
    _cellSize = size;
    WhenFieldsChanged();
}

void GridLayout::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    WhenFieldsChanged();
}

void GridLayout::SetColumns(int columns) {
    _columns = columns;
    WhenFieldsChanged();
}

Vec2i GridLayout::Shape(int cellCount) const {
    if (_rows > 0) {
        return {(cellCount + _rows - 1) / _rows, _rows};
    }
    int columns = _columns;
    if (columns <= 0) {
        // A run of n cells has only n - 1 gaps, so one spacing is added to the room before
        // dividing. With 320 of room, cells of 100 and a spacing of 10, 330 / 110 gives 3 columns.
        const int fitting = Math::FloorToInt((InnerSize(AxisX) + _spacing.x + Slack) / (_cellSize.x + _spacing.x));
        // A fitted width is itself worked out from the columns, so it cannot decide them; all
        // cells then stand in one row. The least of 1 keeps the division below from dividing by
        // zero.
        columns = std::max(SizeFitter::Fits(Owner(), AxisX) ? cellCount : fitting, 1);
    }
    return {columns, (cellCount + columns - 1) / columns};
}

float GridLayout::ExtentOf(int cells, Axis axis) const {
    return cells > 0 ? static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

float GridLayout::PreferredSize(Axis axis) const {
    return ExtentOf(Shape(static_cast<int>(Participants().size()))[axis], axis) + GetPadding().Total(axis);
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Node*> children = Participants();
    const int count = static_cast<int>(children.size());
    const Vec2i shape = Shape(count);
    const float start = AlignedStart(axis, ExtentOf(shape[axis], axis));
    for (int index = 0; index < count; ++index) {
        // With 2 fixed rows, index 3 lands in column 1, row 1; with 3 columns and free rows, it
        // lands in column 0, row 1.
        const Vec2 cell = _rows > 0 ? Vec2i(index / shape.y, index % shape.y) : Vec2i(index % shape.x, index / shape.x);
        Place(*children[index], axis, start + cell[axis] * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
    }
}

} // namespace Engine
