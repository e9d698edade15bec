/*
 * Maps a value in a range to anchors of a fill and a handle, and maps pointer positions and move
 * events back to a value. Pointer input becomes a share of the track in ShareAt, then a value in
 * SetNormalizedValue; SetValue constrains and stores it, redraws the parts and raises
 * onValueChanged if the stored value changed. Reversed directions are mirrored in ShareAt, OnMove
 * and ShowValue, so the stored value does not depend on the direction.
 */
#include "engine/widgets/Slider.h"

#include "engine/events/ScreenSpace.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

constexpr float kKeyStep = 0.1f; // of the range

// Along the axis the rect spans from..to of its parent; across it, the whole 0..1.
void AnchorBetween(UiRect& rect, int axis, float from, float to)
{
    Vector2 min(0), max(1);
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

} // namespace

void Slider::Describe(TypeBuilder<Slider>& type)
{
    using enum Direction;
    type.ForBoth()
        .Enum<Direction>({{"LeftToRight", LeftToRight},
                          {"RightToLeft", RightToLeft},
                          {"BottomToTop", BottomToTop},
                          {"TopToBottom", TopToBottom}})
        .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::HasWholeNumbers, &Slider::SetWholeNumbers)
        .Property("direction", &Slider::GetDirection, &Slider::SetDirection)
        .Property("fillRect", &Slider::FillRect, &Slider::SetFillRect)
        .Property("handleRect", &Slider::HandleRect, &Slider::SetHandleRect)
        .Property("value", &Slider::GetValue, &Slider::SetValue);
    type.ForScripts()
        .Field("onValueChanged", &Slider::onValueChanged)
        .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

void Slider::SetValue(float newValue)
{
    // Compared after constraining: at a maximum of 1, setting 2 while the value is 1 stores 1
    // again and raises nothing.
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before)
        onValueChanged(GetValue());
}

void Slider::SetValueWithoutNotify(float newValue)
{
    // A file may give the value before the range.
    value = WasCreated() ? Constrained(newValue) : newValue;
    if (WasCreated())
        ShowValue();
}

void Slider::OnPointerDown(PointerEventData& event)
{
    Selectable::OnPointerDown(event);
    const bool isOnHandle = handleRect && ScreenSpace::Contains(*handleRect, event.position, event.PressCamera());
    // A handle at 0.5 gripped at 0.53 gives an offset of 0.03, so a drag to 0.63 sets 0.6. A press
    // elsewhere on the slider has no offset and moves the value at once.
    grabOffset = isOnHandle ? ShareAt(event).value_or(0) - NormalizedValue() : 0;
    if (!isOnHandle)
        OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event)
{
    if (const std::optional<float> share = ShareAt(event); share && Responds())
        SetNormalizedValue(*share - grabOffset);
}

void Slider::OnMove(MoveEventData& event)
{
    // A tenth of a small whole-number range would round back to the old value: 0.3 in 0..3 never
    // leaves 0. Whole numbers therefore step by 1.
    const float step = wholeNumbers ? 1 : (maxValue - minValue) * kKeyStep;
    if (Responds())
        SetValue(GetValue() + event.moveVector[Axis()] * (IsReversed() ? -step : step));
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // The value may have been stored unconstrained before creation, so it is passed through again,
    // without an event.
    SetValueWithoutNotify(value);
}

int Slider::Axis() const
{
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? kHorizontal : kVertical;
}

float Slider::Constrained(float wanted) const
{
    // The minimum is applied last and so wins over a smaller maximum.
    const float within = std::max(minValue, std::min(wanted, maxValue));
    return wholeNumbers ? std::round(within) : within;
}

// Beyond 0..1 past the ends of the track.
std::optional<float> Slider::ShareAt(const PointerEventData& event) const
{
    // The track is the parent of the handle, or else of the fill, since that is the space in which
    // their anchors move. Without such a parent the slider's own rect serves.
    const Ref<UiRect>& part = handleRect ? handleRect : fillRect;
    const Ref<UiRect> track = part && part->Parent() ? part->Parent()->GetUiRect() : GetUiRect();
    if (!track || track->Size()[Axis()] <= 0)
        return std::nullopt;
    const std::optional<Vector2> point = ScreenSpace::ToLocal(*track, event.position, event.PressCamera());
    if (!point)
        return std::nullopt;
    // On a track 200 wide, a point 50 from its left edge is 0.25, or 0.75 when the direction is
    // RightToLeft.
    const float share = (*point - track->LocalRect().Min())[Axis()] / track->Size()[Axis()];
    return IsReversed() ? 1 - share : share;
}

void Slider::ShowValue()
{
    // At 0.3 and RightToLeft the place is 0.7: the fill covers 0.7..1 and the handle sits at 0.7.
    const float place = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (fillRect)
        AnchorBetween(*fillRect, Axis(), IsReversed() ? place : 0, IsReversed() ? 1 : place);
    if (handleRect)
        AnchorBetween(*handleRect, Axis(), place, place);
}

} // namespace vandrel
