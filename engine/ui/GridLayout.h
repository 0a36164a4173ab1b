#pragma once

#include "engine/core/Tracked.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Places the active children of its element in equal cells, row by row from the top left, or from the bottom
/// left upwards.
class GridLayout : public Tracked<GridLayout> {
public:
    /// `Flexible` takes as many columns as fit the element's width.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;
    /// Where the block of cells sits in the element: (0, 1) top left, (0.5, 0.5) centred.
    Vec2 childAlignment{0, 1};
    /// The first row at the bottom of the block, and each next one above it.
    bool startAtBottom = false;

    void Arrange();

private:
    int ColumnCount(int cellCount) const;
};

}  // namespace engine
