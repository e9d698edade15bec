/*
 * Holds what the groups share: choosing the children, aligning content within the padding and
 * writing one axis of a child's rectangle. Distances run from the left or the top edge until Place
 * turns them into anchored positions.
 */
#include "engine/layout/LayoutGroup.h"

#include "engine/layout/LayoutElement.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RectOffset::Describe(TypeBuilder<RectOffset>& type)
{
    type.ForBoth()
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom)
        .New<float, float, float, float>(0, 0, 0, 0);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type)
{
    type.ForBoth()
        .Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

std::vector<Ref<UiRect>> LayoutGroup::ArrangedChildren() const
{
    std::vector<Ref<UiRect>> arranged;
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        // A disabled element no longer takes its object out of the group.
        const bool isIgnored = element && element->IsEnabled() && element->IgnoresLayout();
        if (child->GetSceneObject()->IsActiveSelf() && child->GetUiRect() && !isIgnored)
            arranged.push_back(child->GetUiRect());
    }
    return arranged;
}

float LayoutGroup::StartOf(int axis, float contentSize) const
{
    // With padding 10, room 100 and centred content of 60, the start is 10 + 40 * 0.5 = 30.
    // Content larger than the room makes the difference negative and sticks out according to the
    // alignment.
    return padding.Leading(axis) + (InnerSize(axis) - contentSize) * AlignmentOn(axis);
}

float LayoutGroup::AlignmentOn(int axis) const
{
    const Vector2 pivot = AnchorPivot(childAlignment);
    // The pivot's y counts from the bottom, the alignment from the top.
    return axis == kHorizontal ? pivot.x : 1 - pivot.y;
}

void LayoutGroup::Place(UiRect& child, int axis, float start, float size)
{
    constexpr Vector2 kTopLeft{0, 1};
    // Read before the anchors move, since that can change the size, and the other axis has to keep
    // its own.
    const Vector2 sizeBefore = child.Size();
    child.SetAnchorMin(kTopLeft);
    child.SetAnchorMax(kTopLeft);
    child.SetSizeDelta(axis == kHorizontal ? Vector2(size, sizeBefore.y) : Vector2(sizeBefore.x, size));

    Vector2 position = child.AnchoredPosition();
    // Anchored y grows upwards from the top edge, hence the minus signs: start 10, size 40 and
    // pivot 0.5 give -10 - 20 = -30.
    position[axis] = axis == kHorizontal ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

// Its own rectangle sets the room, so it is watched along with the children. The lists compare in
// order, so reordering the children also calls for layout.
std::vector<LayoutController::Watched> LayoutGroup::Watch() const
{
    std::vector<Watched> rectangles = LayoutController::Watch();
    for (const Ref<UiRect>& child : ArrangedChildren())
        rectangles.push_back({child->InstanceId(), child->Size()});
    return rectangles;
}

} // namespace vandrel
