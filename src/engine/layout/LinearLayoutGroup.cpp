/*
 * Puts children one after another along `mainAxis` and aligns each of them across it.
 * MeasureChildren makes an Item for each child, and Combine folds the items into totals, which
 * MeasureLayout reports with padding and ArrangeAlong uses to divide the room. ArrangeAcross needs
 * no totals, as each child has the full room to itself. Both ways end in PlaceInCell.
 */
#include "engine/layout/LinearLayoutGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type)
{
    type.ForBoth()
        .Property("spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing)
        .Property("childControlWidth", &LinearLayoutGroup::ChildControlWidth, &LinearLayoutGroup::SetChildControlWidth)
        .Property("childControlHeight", &LinearLayoutGroup::ChildControlHeight,
                  &LinearLayoutGroup::SetChildControlHeight)
        .Property("childForceExpandWidth", &LinearLayoutGroup::ChildForceExpandWidth,
                  &LinearLayoutGroup::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &LinearLayoutGroup::ChildForceExpandHeight,
                  &LinearLayoutGroup::SetChildForceExpandHeight);
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type)
{
    type.ForScripts();
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type)
{
    type.ForScripts();
}

LayoutSizes LinearLayoutGroup::MeasureLayout(int axis)
{
    LayoutSizes sizes = Combine(MeasureChildren(axis), axis);
    // Padding adds to the two lengths, but not to `flexible`, which is a share.
    sizes.min += Padding().Total(axis);
    sizes.preferred += Padding().Total(axis);
    return sizes;
}

void LinearLayoutGroup::Arrange(int axis)
{
    if (axis == mainAxis)
        ArrangeAlong(MeasureChildren(axis), axis);
    else
        ArrangeAcross(MeasureChildren(axis), axis);
}

std::vector<LinearLayoutGroup::Item> LinearLayoutGroup::MeasureChildren(int axis) const
{
    std::vector<Item> items;
    for (const Ref<UiRect>& child : ArrangedChildren()) {
        const float ownSize = child->Size()[axis];
        // A child that keeps its own size offers it as both minimum and preferred, so growth
        // leaves its cell alone.
        LayoutSizes sizes = ControlsSize(axis) ? Layout::Measure(*child, axis) : LayoutSizes{ownSize, ownSize, 0};
        // Forced expansion gives a share of at least 1 and leaves a larger one as it is.
        if (axis == kHorizontal ? childForceExpandWidth : childForceExpandHeight)
            sizes.flexible = std::max(sizes.flexible, 1.f);
        items.push_back({child, sizes});
    }
    return items;
}

LayoutSizes LinearLayoutGroup::Combine(const std::vector<Item>& items, int axis) const
{
    // Children of 30 and 50 with a gap of 10 come to 90 along the main axis, but to 50 across it.
    const bool addsUp = axis == mainAxis;
    // The check for empty matters: the size is unsigned, so 0 - 1 would wrap to a huge number of
    // gaps.
    const float gaps = addsUp && !items.empty() ? spacing * static_cast<float>(items.size() - 1) : 0;
    const auto join = [&](float& total, float size) { total = addsUp ? total + size : std::max(total, size); };

    LayoutSizes total{gaps, gaps, 0};
    for (const Item& item : items) {
        join(total.min, item.sizes.min);
        join(total.preferred, item.sizes.preferred);
        join(total.flexible, item.sizes.flexible);
    }
    return total;
}

// Every child gets its minimum, then all grow alike towards their preferred sizes, then the flexible share the rest.
void LinearLayoutGroup::ArrangeAlong(const std::vector<Item>& items, int axis) const
{
    const LayoutSizes total = Combine(items, axis);
    const float room = InnerSize(axis);
    // Totals of 100 and 200 in a room of 150 give 0.5, halfway for each child. When the totals are
    // equal, so are each child's two sizes, and the growth makes no difference.
    const float growth = total.preferred > total.min ? InverseLerp(total.min, total.preferred, room) : 0;
    const float surplus = std::max(0.f, room - total.preferred);
    // A surplus of 60 over shares of 1 and 2 is 20 per share, so the children gain 20 and 40.
    const float surplusPerShare = total.flexible > 0 ? surplus / total.flexible : 0;

    // Shares use up the whole surplus, so alignment moves the row or column only when no child has
    // one.
    float start = Padding().Leading(axis) + (total.flexible > 0 ? 0 : surplus * AlignmentOn(axis));
    for (const Item& item : items) {
        const float size = Lerp(item.sizes.min, item.sizes.preferred, growth) + item.sizes.flexible * surplusPerShare;
        PlaceInCell(item, axis, start, size);
        start += size + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(const std::vector<Item>& items, int axis) const
{
    const float room = InnerSize(axis);
    for (const Item& item : items) {
        // A child with a share fills the room, and others stop at their preferred size or the
        // room. The minimum wins over both: 120 stays 120 in a room of 100.
        const float size =
            std::max(item.sizes.min, item.sizes.flexible > 0 ? room : std::min(room, item.sizes.preferred));
        PlaceInCell(item, axis, StartOf(axis, size), size);
    }
}

void LinearLayoutGroup::PlaceInCell(const Item& item, int axis, float start, float cellSize) const
{
    // For a child that keeps its size, `preferred` holds that size. At 40 in a centred cell of
    // 100, it starts 30 into the cell.
    const float size = ControlsSize(axis) ? cellSize : item.sizes.preferred;
    Place(*item.rect, axis, start + (cellSize - size) * AlignmentOn(axis), size);
}

} // namespace vandrel
