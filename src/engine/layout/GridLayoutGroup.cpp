/*
 * Measures and fills a grid of equal cells. MeasureLayout and Arrange both take their columns and
 * rows from CellCounts and turn a number of cells into a length with Span, so both count the gaps
 * alike. Arrange is called for one axis at a time and sets only that coordinate and size of each
 * child.
 */
#include "engine/layout/GridLayoutGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// A cell that fits but for rounding still fits.
constexpr float kTolerance = 0.001f;

int LinesFor(int children, int perLine)
{
    // Division that rounds up: 7 children at 3 per line give 6 / 3 + 1 = 3 lines. Without children
    // it returns before dividing, which Arrange needs, as its `perLine` is then 0.
    return children == 0 ? 0 : (children - 1) / perLine + 1;
}

} // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type)
{
    type.ForBoth()
        .Enum<Corner>({{"UpperLeft", Corner::UpperLeft},
                       {"UpperRight", Corner::UpperRight},
                       {"LowerLeft", Corner::LowerLeft},
                       {"LowerRight", Corner::LowerRight}})
        .Enum<Axis>({{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}})
        .Enum<Constraint>({{"Flexible", Constraint::Flexible},
                           {"FixedColumnCount", Constraint::FixedColumnCount},
                           {"FixedRowCount", Constraint::FixedRowCount}})
        .Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
        .Property("startCorner", &GridLayoutGroup::StartCorner, &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::StartAxis, &GridLayoutGroup::SetStartAxis)
        .Property("constraint", &GridLayoutGroup::GetConstraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
}

// A flexible grid can shrink to one column, and 10 children prefer ceil(3.16) = 4 columns.
LayoutSizes GridLayoutGroup::MeasureLayout(int axis)
{
    const int children = static_cast<int>(ArrangedChildren().size());
    const auto padded = [&](int cells) { return Padding().Total(axis) + Span(axis, cells); };

    // Left to itself, a flexible grid would be square.
    if (constraint == Constraint::Flexible && axis == kHorizontal)
        return {padded(1), padded(ToInt(std::ceil(std::sqrt(children))))};
    // The height of a flexible grid follows from the columns that fit its present width, whatever
    // the start axis, so the width has to be set first.
    const float size = padded(CellCounts(children, kHorizontal)[axis]);
    return {size, size};
}

void GridLayoutGroup::Arrange(int axis)
{
    const std::vector<Ref<UiRect>> children = ArrangedChildren();
    const int count = static_cast<int>(children.size());
    const int firstAxis = startAxis == Axis::Vertical ? kVertical : kHorizontal;
    // Fewer children than a line can hold shorten the line, so that alignment and mirroring work
    // on the cells in use. Four children in three fixed columns, running vertically, make 2 rows
    // and so fill only 2 columns.
    const int perLine = std::min(count, CellCounts(count, firstAxis)[firstAxis]);
    const int cells = axis == firstAxis ? perLine : LinesFor(count, perLine);

    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    const float start = StartOf(axis, Span(axis, cells));
    for (int i = 0; i < count; ++i) {
        int cell = axis == firstAxis ? i % perLine : i / perLine;
        // Mirrors within the cells in use: of 3 cells, cell 0 becomes cell 2.
        if (axis == kHorizontal ? fromRight : fromBottom)
            cell = cells - 1 - cell;
        Place(*children[i], axis, start + static_cast<float>(cell) * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

glm::ivec2 GridLayoutGroup::CellCounts(int children, int firstAxis) const
{
    int limitedAxis = constraint == Constraint::FixedColumnCount ? kHorizontal : kVertical;
    int limit = constraintCount;
    if (constraint == Constraint::Flexible) {
        limitedAxis = firstAxis;
        // The last cell needs no gap after it, so one spacing is added to the room first: 320 of
        // room with cells of 100 and gaps of 10 gives 330 / 110 = 3.
        limit = ToInt((InnerSize(firstAxis) + spacing[firstAxis] + kTolerance) / (cellSize + spacing)[firstAxis]);
    }
    // Room for less than one cell, or a count below 1, still gives one cell per line, and LinesFor
    // divides by this.
    limit = std::max(limit, 1);

    // Both entries get the number of lines, then the limited axis is overwritten: 7 children in 2
    // columns give (2, 4).
    glm::ivec2 counts(LinesFor(children, limit));
    counts[limitedAxis] = limit;
    return counts;
}

float GridLayoutGroup::Span(int axis, int cells) const
{
    // Three cells of 100 with gaps of 10 span 330 - 10 = 320. No cells must give 0, not a negative
    // gap.
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis];
}

} // namespace vandrel
