// Moves its content behind a viewport by drags and the wheel. Hiding what sticks out is the job of a mask.
#pragma once

#include "engine/events/Handlers.h"

namespace vandrel {

class ScrollView : public Component,
                   public DragPossibleHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType {
        Unrestricted,
        Elastic, // can be pulled past its ends, and springs back
        Clamped,
    };

    static void Describe(TypeBuilder<ScrollView>& type);

    // Its own rectangle, unless another was set.
    Ref<UiRect> Viewport() const { return viewport ? viewport : GetUiRect(); }
    void SetViewport(Ref<UiRect> rect) { viewport = std::move(rect); }

    // (0, 0) shows the content's bottom-left and (1, 1) its top-right. It is 0 on an axis where all is in view.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(int axis, float position);

    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return draggingPointer.has_value(); }

    void OnDragPossible(PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    Ref<UiRect> content;
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // about the seconds that springing back takes
    bool inertia = true;
    float decelerationRate = 0.135f; // the share of the speed that is left after a second
    float scrollSensitivity = 60;    // units for a notch of the wheel
    Vector2 velocity;

    // Late in each frame in which the content or the viewport moved or changed size; with the normalised position.
    Event<Vector2> onValueChanged;

protected:
    void OnAttach() override { GetSceneObject()->MakeUiRect(); }
    void OnStart() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    // In the viewport's space, and grown about its pivot to cover the viewport.
    Rect ContentBounds() const;

    // How far past an end the content would be after this move.
    Vector2 Overshoot(Vector2 move = {}) const;

    Vector2 OnFreeAxes(Vector2 vector) const { return {horizontal ? vector.x : 0, vertical ? vector.y : 0}; }
    std::optional<Vector2> PointInView(const PointerEventData& event) const;
    void MoveContent(Vector2 move);
    void Coast(float seconds);
    void TrackVelocity(float seconds);
    void ReportChange();

    Ref<UiRect> viewport;
    std::optional<int> draggingPointer;
    Vector2 dragStartPoint, dragStartPosition;
    Vector2 lastPosition;
    Rect reportedContent, reportedView;
};

} // namespace vandrel
