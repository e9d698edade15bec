/*
 * Turns pointer events into a handle position and a direction. OnPointerDown starts a drag and
 * OnDrag moves the handle and stores the direction, which OnLateUpdate passes to the drag function
 * each frame until LetGo ends the drag, so a finger that rests still keeps reporting.
 */
#include "presentation/ui/controls/Joystick.h"

#include "engine/events/ScreenSpace.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// Below this length the place counts as the centre, since normalizing a zero vector would divide
// by zero.
constexpr float kLeastDeflection = 0.00001f;

} // namespace

void Joystick::Describe(TypeBuilder<Joystick>& type)
{
    type.ForBoth()
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle)
        .Field("joystickRange", &Joystick::joystickRange);
    type.ForScripts()
        .Property("InputVector", &Joystick::InputVector)
        .Method("GetInputDirection", &Joystick::InputVector)
        .Method("AddDragFunc", &Joystick::AddDragFunc)
        .Method("AddEndFunc", &Joystick::AddEndFunc)
        .Method("OnPointerDown", &Joystick::OnPointerDown)
        .Method("OnDrag", &Joystick::OnDrag)
        .Method("OnPointerUp", &Joystick::OnPointerUp);
}

// A stick that was hidden under the finger never heard of the release.
void Joystick::OnEnable()
{
    if (isDrag && !Input::IsButtonHeld())
        LetGo();
}

void Joystick::OnStart()
{
    if (!background || !handle)
        Log::Error("背景或手柄未赋值，请检查 Inspector 面板！");
}

void Joystick::OnPointerDown(PointerEventData& event)
{
    isDrag = true;
    // The handle jumps to the finger at once, without waiting for the first movement.
    OnDrag(event);
}

void Joystick::OnDrag(PointerEventData& event)
{
    if (!background || !handle)
        return;
    const std::optional<Vector2> point = ScreenSpace::ToLocal(*background, event.position, event.PressCamera());
    // Without a point the handle and the direction keep their last values.
    if (!point)
        return;
    const float length = glm::length(*point);
    // With a range of 50, a finger at (60, 80) is 100 away, so the handle goes to (30, 40) and the
    // direction is (0.6, 0.8).
    const Vector2 place = length > joystickRange ? Normalized(*point) * joystickRange : *point;
    handle->SetAnchoredPosition(place);
    inputVector = glm::length(place) > kLeastDeflection ? glm::normalize(place) : Vector2(0);
}

void Joystick::OnPointerUp(PointerEventData&)
{
    LetGo();
}

void Joystick::LetGo()
{
    isDrag = false;
    inputVector = Vector2(0);
    if (handle)
        handle->SetAnchoredPosition(Vector2(0));
    // Called last, so the end function already finds the stick at rest.
    onEndFunc();
}

void Joystick::OnLateUpdate()
{
    if (isDrag)
        onDragFunc(inputVector);
}

} // namespace vandrel
