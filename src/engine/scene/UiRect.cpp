/*
 * Works out a rectangle from its parent's. The setters store anchors, pivot, offset or size and
 * end in FollowParent, which derives the local position and the rectangle and passes a changed
 * rectangle on to the children. Moving the transform itself goes the other way: SetLocalPosition
 * works the anchored position back out. Until BecomeRectangle has run, FollowParent does nothing.
 */
#include "engine/scene/UiRect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void UiRect::Describe(TypeBuilder<UiRect>& type)
{
    // A shorthand that puts both anchors and the pivot at one point. It is read first, so a "pivot" beside it counts.
    type.ForFiles().Property("anchor", nullptr, [](UiRect& self, Vector2 share) {
        self.anchorMin = self.anchorMax = self.pivot = share;
        self.FollowParent();
    });
    type.ForBoth()
        .Property("anchorMin", &UiRect::AnchorMin, &UiRect::SetAnchorMin)
        .Property("anchorMax", &UiRect::AnchorMax, &UiRect::SetAnchorMax)
        .Property("pivot", &UiRect::Pivot, &UiRect::SetPivot)
        .Property("sizeDelta", &UiRect::SizeDelta, &UiRect::SetSizeDelta)
        .Property("anchoredPosition", &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition);
    type.ForScripts()
        .Property("offsetMin", &UiRect::OffsetMin,
                  [](UiRect& self, Vector2 min) { self.SetOffsets(min, self.OffsetMax()); })
        .Property("offsetMax", &UiRect::OffsetMax,
                  [](UiRect& self, Vector2 max) { self.SetOffsets(self.OffsetMin(), max); })
        .Property("rect", &UiRect::LocalRect)
        .Method("StretchOverParent", &UiRect::StretchOverParent);

    // A shorthand for hand-written files: fills the parent but for margins at the left, bottom, right and top.
    type.ForFiles().Property("stretch", nullptr, [](UiRect& self, Vector4 margins) {
        self.StretchOverParent();
        // Margins of 10, 20, 30 and 40 in a parent of 800 by 600 give a size delta of (-40, -60)
        // and so a rectangle of 760 by 540.
        self.SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
    });
}

void UiRect::SetOffsets(Vector2 min, Vector2 max)
{
    CheckFinite(Vector3(max - min, 0));
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    FollowParent();
}

void UiRect::SetSize(Vector2 size)
{
    // In a parent 800 wide, with anchors at 0 and 1, a width of 200 needs a delta of -600.
    SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin));
}

void UiRect::SetSizeOnAxis(int axis, float size)
{
    Vector2 delta = sizeDelta;
    delta[axis] = size - ParentRect().Size()[axis] * (anchorMax[axis] - anchorMin[axis]);
    SetSizeDelta(delta);
}

void UiRect::StretchOverParent()
{
    anchorMin = Vector2(0);
    anchorMax = Vector2(1);
    SetOffsets({}, {});
}

std::array<Vector3, 4> UiRect::LocalCorners() const
{
    const Vector2 min = rect.Min(), max = rect.Max();
    return {Vector3(min, 0), Vector3(min.x, max.y, 0), Vector3(max, 0), Vector3(max.x, min.y, 0)};
}

std::array<Vector3, 4> UiRect::WorldCorners() const
{
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& corner : corners)
        corner = PointToWorld(corner);
    return corners;
}

void UiRect::SetLocalPosition(Vector3 position)
{
    Transform::SetLocalPosition(position);
    // Without this the next FollowParent would put it back where it was.
    if (isRectangle)
        anchoredPosition = Vector2(position) - AnchorPoint();
}

void UiRect::BecomeRectangle()
{
    if (std::exchange(isRectangle, true))
        return;
    PresentAs(TypeOf<UiRect>());
    anchoredPosition = localPosition;
    FollowParent();
}

void UiRect::FollowParent()
{
    if (!isRectangle)
        return;
    // The base version is called because the override would work the anchored position out again
    // from the result.
    Transform::SetLocalPosition({AnchorPoint() + anchoredPosition, localPosition.z});

    const Vector2 size = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect placed = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    // The children are placed against this rectangle, so the walk can end here when it stays the
    // same.
    if (std::exchange(rect, placed) == placed)
        return;
    // A copy, since a child's OnRectSizeChanged may change the hierarchy.
    for (const Ref<Transform>& child : std::vector(Children()))
        if (child)
            child->FollowParent();
    owner->Notify(&Component::OnRectSizeChanged);
}

void UiRect::Change(Vector2& field, Vector2 value)
{
    CheckFinite(Vector3(value, 0));
    if (std::exchange(field, value) != value)
        FollowParent();
}

Rect UiRect::ParentRect() const
{
    return parent ? static_cast<const UiRect*>(parent)->rect : Rect();
}

Vector2 UiRect::AnchorPoint() const
{
    const Rect around = ParentRect();
    // With anchors at 0 and 1, a pivot of 0.25 and a parent from -400 to 400, this is -200.
    return around.Min() + around.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

} // namespace vandrel
