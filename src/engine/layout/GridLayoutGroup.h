// Puts its children into cells of one size.
#pragma once

#include "engine/layout/LayoutGroup.h"

namespace vandrel {

// Cells take their size from `cellSize` alone, so the grid leaves MeasuresChildren false and a
// change in what a child asks for does not mark it dirty.
class GridLayoutGroup : public LayoutGroup {
public:
    // Where the first child goes; the others run away from it on both axes.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    // The direction in which one line fills before the next begins.
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { ChangeLayout(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { ChangeLayout(spacing, value); }
    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { ChangeLayout(startCorner, value); }
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value) { ChangeLayout(startAxis, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { ChangeLayout(constraint, value); }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { ChangeLayout(constraintCount, value); }

    LayoutSizes MeasureLayout(int axis) override;
    void Arrange(int axis) override;

private:
    // Columns and rows for that many children, when the flexible grid runs along `firstAxis`.
    glm::ivec2 CellCounts(int children, int firstAxis) const;
    // The length of that many cells with the gaps between them, without padding.
    float Span(int axis, int cells) const;

    Vector2 cellSize{100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // Has no effect while the constraint is flexible. CellCounts treats values below 1 as 1.
    int constraintCount = 2;
};

} // namespace vandrel
