// A transform that is also a rectangle, placed against its parent's rectangle by anchors.
//
// Every transform is stored as a UiRect and passes for a plain Transform until its object makes it one. So it turns
// into a rectangle in place, and references to it stay good.
#pragma once

#include "engine/scene/Transform.h"

namespace vandrel {

class UiRect final : public Transform {
public:
    static void Describe(TypeBuilder<UiRect>& type);

    // Shares of the parent's rectangle, from its bottom-left.
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vector2 share) { Change(anchorMin, share); }
    void SetAnchorMax(Vector2 share) { Change(anchorMax, share); }

    // The share of its own rectangle at which its origin lies.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 share) { Change(pivot, share); }

    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition, position); }

    // How much larger it is than the span of its anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 delta) { Change(sizeDelta, delta); }

    // The corners against their anchors.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.f - pivot); }
    void SetOffsets(Vector2 min, Vector2 max);

    // In its own space.
    Rect LocalRect() const { return rect; }
    Vector2 Size() const { return rect.Size(); }
    void SetSize(Vector2 size); // whatever the anchors are
    void SetSizeOnAxis(int axis, float size);
    void StretchOverParent();

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    void SetLocalPosition(Vector3 position) override;

private:
    friend class SceneObject;

    UiRect() { PresentAs(TypeOf<Transform>()); }
    friend Ref<UiRect>;

    void BecomeRectangle();
    void FollowParent() override;
    void Change(Vector2& field, Vector2 value);
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;

    bool isRectangle = false;
    Vector2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100};
    Rect rect;
};

} // namespace vandrel
