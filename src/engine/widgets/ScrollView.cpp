/*
 * Shifts the content's anchored position in answer to drags, the wheel, scripts and its own
 * momentum. Overshoot is the shared measure of how far a move would pass an end; the drag, wheel
 * and coasting paths use it to cut, soften or spring back. Drags place the content directly, while
 * the late update either learns a velocity from that motion or spends the velocity once the finger
 * is gone. The late update then stores the position for the next frame and reports a change.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/events/ScreenSpace.h"
#include "engine/layout/Layout.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

constexpr float kRestingSpeed = 1;       // units a second
// Differences below this count as rounding error, both for hidden content and for overshoot.
constexpr float kNegligible = 0.01f;     // units
constexpr float kVelocityFollowing = 15; // how quickly, a second, the speed follows the finger's
constexpr float kRubberGive = 0.55f;

// How far the content follows a pull past its end: ever less, and never a whole view.
float RubberBand(float pull, float viewSize)
{
    // A pull of 100 in a view of 100 gives 55 * 100 / 155, about 35. The quotient stays below
    // viewSize however long the pull is.
    const float given = std::abs(pull) * kRubberGive;
    return viewSize > 0 ? std::copysign(given * viewSize / (given + viewSize), pull) : 0;
}

// One step of a critically damped spring towards zero. Gives the new displacement.
float Spring(float displacement, float& speed, float settleTime, float seconds)
{
    // The floor keeps a settle time of zero from dividing by zero.
    const float rate = 2 / std::max(settleTime, 0.001f);
    const float decay = std::exp(-rate * seconds);
    // Uses the old speed, so it has to come before the update below. From 10 at rest with a rate
    // of 20, a step of 0.05 gives drive 10 and decay 0.37, so the displacement falls to about 7.4.
    const float drive = (speed + rate * displacement) * seconds;
    speed = (speed - rate * drive) * decay;
    return (displacement + drive) * decay;
}

template <int Axis>
void DescribePositionOnAxis(TypeBuilder<ScrollView>& type, const char* name)
{
    type.Property(
        name, [](ScrollView& self) { return self.NormalizedPosition()[Axis]; },
        [](ScrollView& self, float position) { self.SetNormalizedPositionOnAxis(Axis, position); });
}

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type)
{
    using enum MovementType;
    type.ForBoth()
        .Enum<MovementType>({{"Unrestricted", Unrestricted}, {"Elastic", Elastic}, {"Clamped", Clamped}})
        .Field("content", &ScrollView::content)
        .Property("viewport", &ScrollView::Viewport, &ScrollView::SetViewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movementType", &ScrollView::movementType)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity);
    type.ForScripts()
        .Field("velocity", &ScrollView::velocity)
        .Field("onValueChanged", &ScrollView::onValueChanged)
        .Property("normalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition)
        .Method("StopMovement", &ScrollView::StopMovement)
        .Method("OnBeginDrag", &ScrollView::OnBeginDrag)
        .Method("OnDrag", &ScrollView::OnDrag)
        .Method("OnEndDrag", &ScrollView::OnEndDrag)
        .Method("OnScroll", &ScrollView::OnScroll);
    DescribePositionOnAxis<kHorizontal>(type, "horizontalNormalizedPosition");
    DescribePositionOnAxis<kVertical>(type, "verticalNormalizedPosition");
}

Vector2 ScrollView::NormalizedPosition() const
{
    Vector2 position;
    if (!content)
        return position;
    const Rect view = Viewport()->LocalRect(), bounds = ContentBounds();
    for (const int axis : {kHorizontal, kVertical}) {
        // With a view of 100 over content of 300, 200 are hidden; content that starts 50 before
        // the view is at 50 / 200 = 0.25. The check also avoids dividing by zero.
        if (const float hidden = (bounds.Size() - view.Size())[axis]; hidden > kNegligible)
            position[axis] = (view.Min() - bounds.Min())[axis] / hidden;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedPositionOnAxis(kHorizontal, position.x);
    SetNormalizedPositionOnAxis(kVertical, position.y);
}

void ScrollView::SetNormalizedPositionOnAxis(int axis, float position)
{
    // A list that was just filled has yet to get its size.
    Layout::Update();
    if (!content)
        return;
    const Rect view = Viewport()->LocalRect(), bounds = ContentBounds();
    Vector2 move;
    // Solves NormalizedPosition for the move: 0.25 with 200 hidden puts the content's start 50
    // before the view's. The position is not clamped here.
    move[axis] = (view.Min() - position * (bounds.Size() - view.Size()) - bounds.Min())[axis];
    // Otherwise leftover momentum would carry the content away from the place just set.
    velocity[axis] = 0;
    MoveContent(move);
}

void ScrollView::OnBeginDrag(PointerEventData& event)
{
    const std::optional<Vector2> point = PointInView(event);
    if (!point)
        return;
    draggingPointer = event.pointerId;
    // Drags are measured from this start rather than summed up, so that the rubber band is applied
    // to the full pull and does not compound.
    dragStartPoint = *point;
    dragStartPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEventData& event)
{
    const std::optional<Vector2> point = PointInView(event);
    if (!point || draggingPointer != event.pointerId)
        return;

    const Vector2 wanted = OnFreeAxes(dragStartPosition + *point - dragStartPoint - content->AnchoredPosition());
    const Vector2 overshoot = Overshoot(wanted);
    // Without the overshoot the content stops exactly at its end; an elastic view then gets a
    // softened part of it back.
    Vector2 move = wanted - overshoot;
    if (movementType == MovementType::Elastic)
        move += Vector2(RubberBand(overshoot.x, Viewport()->Size().x), RubberBand(overshoot.y, Viewport()->Size().y));
    MoveContent(move);
}

void ScrollView::OnEndDrag(PointerEventData& event)
{
    // Another finger's release must not end this drag. The velocity stays, for Coast to use.
    if (draggingPointer == event.pointerId)
        draggingPointer.reset();
}

void ScrollView::OnScroll(PointerEventData& event)
{
    if (!content)
        return;
    Vector2 move = -event.scrollDelta * scrollSensitivity;
    // Lets a plain wheel move a view that only scrolls sideways: a delta of -1 at 60 units gives
    // move.y = 60 and so move.x = -60.
    if (!vertical && move.x == 0)
        move.x = -move.y;
    move = OnFreeAxes(move);
    StopMovement();
    // The wheel stops at the ends in an elastic view too, with no rubber band.
    MoveContent(move - Overshoot(move));
}

void ScrollView::OnStart()
{
    Layout::Update();
}

void ScrollView::OnDisable()
{
    // A drag left open here would keep the view in dragging mode after it is enabled again.
    draggingPointer.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate()
{
    if (!content)
        return;
    // Scripts can write the velocity, and a value that is not finite would spread into the
    // content's position.
    if (!IsFinite(velocity))
        StopMovement();
    // No time passed means no step, as TrackVelocity divides by the seconds.
    if (const float seconds = Time::UnscaledDelta(); seconds > 0 && IsDragging())
        TrackVelocity(seconds);
    else if (seconds > 0)
        Coast(seconds);
    // Taken after this frame's movement, so that the next TrackVelocity sees only what moved the
    // content since.
    lastPosition = content->AnchoredPosition();
    ReportChange();
}

Rect ScrollView::ContentBounds() const
{
    Vector2 min(INFINITY), max(-INFINITY);
    const Matrix4 toView = Viewport()->WorldToLocal();
    // Takes the extremes of all corners, since the content may be turned or scaled relative to the
    // viewport.
    for (const Vector3& corner : content->WorldCorners()) {
        min = glm::min(min, Vector2(MultiplyPoint(toView, corner)));
        max = glm::max(max, Vector2(MultiplyPoint(toView, corner)));
    }
    // Short content holds to its pivot's side: 100 in a view of 300 lacks 200, and a pivot at the
    // top puts all of that below it.
    const Vector2 lack = glm::max(Viewport()->Size() - (max - min), 0.f);
    return Rect::Between(min - lack * content->Pivot(), max + lack * (1.f - content->Pivot()));
}

Vector2 ScrollView::Overshoot(Vector2 move) const
{
    // A view that is scaled to nothing, as a panel that pops up is at first, cannot be measured.
    const Vector3 scale = Viewport()->WorldScale();
    if (movementType == MovementType::Unrestricted || scale.x == 0 || scale.y == 0)
        return {};
    const Rect view = Viewport()->LocalRect(), bounds = ContentBounds();
    // A gap at the low end is positive and one at the high end negative. The bounds cover the
    // view, so an axis has one of them at most: a low end at -10 moved by 30, with the view
    // starting at 0, gives 20.
    const Vector2 overshoot =
        glm::max(bounds.Min() + move - view.Min(), 0.f) + glm::min(bounds.Max() + move - view.Max(), 0.f);
    return OnFreeAxes(glm::mix(overshoot, Vector2(), glm::lessThan(glm::abs(overshoot), Vector2(kNegligible))));
}

std::optional<Vector2> ScrollView::PointInView(const PointerEventData& event) const
{
    // A point is given only when there is content, which lets the drag handlers use it unchecked.
    if (!content || !IsActiveAndEnabled())
        return std::nullopt;
    return ScreenSpace::ToLocal(*Viewport(), event.position, event.PressCamera());
}

void ScrollView::MoveContent(Vector2 move)
{
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

void ScrollView::Coast(float seconds)
{
    const Vector2 overshoot = movementType == MovementType::Elastic ? Overshoot() : Vector2();
    Vector2 move;
    for (const int axis : {kHorizontal, kVertical}) {
        float& speed = velocity[axis];
        if (overshoot[axis] != 0) {
            // Spring gives the new displacement, so the move is the difference: from 20 to 15 is
            // -5.
            move[axis] = Spring(overshoot[axis], speed, elasticity, seconds) - overshoot[axis];
            continue;
        }
        // The power makes the slowdown independent of the frame rate: two half seconds at 0.135
        // leave 0.37 * 0.37, the same as one second.
        speed *= inertia && std::abs(speed) >= kRestingSpeed ? std::pow(Clamp01(decelerationRate), seconds) : 0;
        move[axis] = speed * seconds;
    }
    if (movementType == MovementType::Clamped) {
        const Vector2 excess = Overshoot(move);
        move -= excess;
        // Stops the speed on an axis that hit its end and keeps the other: the comparison gives 1
        // where nothing was cut and 0 elsewhere.
        velocity *= Vector2(glm::equal(excess, Vector2()));
    }
    MoveContent(OnFreeAxes(move));
}

void ScrollView::TrackVelocity(float seconds)
{
    // Blends towards the latest speed instead of taking it over, which evens out jerky input: a
    // frame of 1/60 second moves it 15/60, a quarter of the way.
    if (inertia)
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * kVelocityFollowing);
}

void ScrollView::ReportChange()
{
    // Holds position and size together, so that a resize counts as a change even if the content
    // did not move.
    const Rect placed = Rect::Between(content->AnchoredPosition(), content->AnchoredPosition() + content->Size());
    const bool contentChanged = std::exchange(reportedContent, placed) != placed;
    const bool viewChanged = std::exchange(reportedView, Viewport()->LocalRect()) != reportedView;
    if (contentChanged || viewChanged)
        onValueChanged(NormalizedPosition());
}

} // namespace vandrel
