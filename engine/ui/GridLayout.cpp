/*
 * Computes the grid's columns and rows from the active children, then places each child by its
 * index. ColumnCount expects at least one cell, which Arrange ensures by returning early.
 */
#include "engine/ui/GridLayout.h"

namespace engine {
namespace {

bool TakesCell(Transform* child) {
    return child->gameObject()->activeSelf() && child->AsRect();
}

// Seven cells by three give (7 + 2) / 3 = 3.
int DivideRoundingUp(int count, int by) {
    return (count + by - 1) / by;
}

}  // namespace

int GridLayout::ColumnCount(int cellCount) const {
    const int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) return std::min(fixed, cellCount);
    if (constraint == Constraint::FixedRowCount) return DivideRoundingUp(cellCount, fixed);
    // A row of n cells has n - 1 gaps, so one spacing is added to the width: 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The small addition below keeps rounding error from
    // losing a column.
    const float fitting =
        (transform()->AsRect()->rect().size.x + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f);
    return std::clamp(static_cast<int>(fitting + 0.001f), 1, cellCount);
}

void GridLayout::Arrange() {
    const int cellCount = static_cast<int>(std::ranges::count_if(transform()->children(), TakesCell));
    if (cellCount == 0) return;

    const int columns = ColumnCount(cellCount);
    const Vec2 pitch = cellSize + spacing;
    const int rows = DivideRoundingUp(cellCount, columns);
    const Vec2 block = pitch * Vec2(columns, rows) - spacing;
    // The lower left corner of the top left cell, relative to the alignment point. With alignment
    // (0, 1) it is (0, -cellSize.y), just under the top edge.
    const Vec2 firstCell = -block * childAlignment + Vec2(0, block.y - cellSize.y);
    int index = 0;
    for (Transform* child : transform()->children()) {
        if (!TakesCell(child)) continue;
        RectTransform* cell = child->AsRect();
        const int row = startAtBottom ? rows - 1 - index / columns : index / columns;
        const Vec2 corner = firstCell + pitch * Vec2(index % columns, -row);
        // Place takes the pivot's position, hence the step from the corner.
        cell->Place(childAlignment, corner + cellSize * cell->pivot, cellSize);
        ++index;
    }
}

}  // namespace engine
