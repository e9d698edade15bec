/*
 * Turns the positions and touches of one finger into enter, exit, press, drag, click, drop and
 * scroll events. MoveTo stores the frontmost hit, and the later steps look from there up through
 * the ancestors for an object with the right handler. Press settles who gets the release, the
 * click and the drag; BeginDrag may withdraw the first two; Release sends what remains and clears
 * all three. The handlers share one PointerEventData, so a change made by one is seen by the next.
 */
#include "engine/events/Pointer.h"

#include "engine/events/Dispatch.h"
#include "engine/events/EventSystem.h"
#include "engine/input/PointerShield.h"

namespace vandrel {

Pointer::Pointer(int finger)
{
    data->pointerId = finger;
}

void Pointer::MoveTo(Vector2 position)
{
    // The exchange stores the new position and yields the old one: going from (100, 50) to (103,
    // 50) gives (3, 0).
    data->delta = position - std::exchange(data->position, position);
    data->scrollDelta = {};
    const std::vector<RaycastHit> hits = Raycaster::RaycastAll(position);
    // Under a shield the hit is empty, so hovered objects are left and a press finds no target.
    data->currentHit = hits.empty() || PointerShield::Covers(position) ? RaycastHit() : hits.front();
    Hover(data->currentHit.sceneObject);
}

void Pointer::Hover(const Ref<SceneObject>& object)
{
    std::vector<Ref<SceneObject>> now;
    for (Ref<SceneObject> step = object; step; step = step->Parent())
        now.push_back(step);
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered, now);

    // Only the difference between the two chains is told, innermost object first. Going from one
    // button to another in the same panel sends an exit and an enter to the buttons, and nothing
    // to the panel, which is in both lists.
    for (const Ref<SceneObject>& left : before) {
        if (std::ranges::count(now, left) == 0)
            SendEvent(left, &PointerExitHandler::OnPointerExit, *data);
    }
    for (const Ref<SceneObject>& entered : now) {
        if (std::ranges::count(before, entered) == 0)
            SendEvent(entered, &PointerEnterHandler::OnPointerEnter, *data);
    }
}

void Pointer::Press(EventSystem& system)
{
    const Ref<SceneObject> object = data->currentHit.sceneObject;
    const Ref<SceneObject> pressed = FindHandler<PointerDownHandler>(object);
    // A finger that lands has jumped, not moved, so the delta from MoveTo is dropped.
    data->delta = {};
    data->pressPosition = data->position;
    data->pressHit = data->currentHit;
    data->dragging = false;
    data->useDragThreshold = true;
    data->pointerClick = FindHandler<PointerClickHandler>(object);
    // Without a press handler the click target stands in. An object that takes clicks and drags
    // but no presses then equals pointerDrag in BeginDrag, and so keeps its click.
    data->pointerPress = pressed ? pressed : data->pointerClick;
    data->pointerDrag = FindHandler<DragHandler>(object);

    // A press anywhere but on the selected object clears the selection. This happens before
    // OnPointerDown, so that a handler can select its object without losing it again.
    if (FindHandler<SelectHandler>(object) != system.Selected())
        system.Select({});
    SendEvent(pressed, &PointerDownHandler::OnPointerDown, *data);
    SendEvent(data->pointerDrag, &DragPossibleHandler::OnDragPossible, *data);
}

void Pointer::Drag(float threshold)
{
    if (!data->pointerDrag || data->delta == Vector2())
        return;
    if (!data->dragging) {
        // Measured from the press and not from the last frame: with a threshold of 10, steps of 6
        // and 5 pixels in one direction start the drag at 11.
        if (data->useDragThreshold && glm::distance(data->position, data->pressPosition) < threshold)
            return;
        BeginDrag();
    }
    SendEvent(data->pointerDrag, &DragHandler::OnDrag, *data);
}

void Pointer::BeginDrag()
{
    SendEvent(data->pointerDrag, &BeginDragHandler::OnBeginDrag, *data);
    // Set after the event, so OnBeginDrag still reads false.
    data->dragging = true;

    // A list that starts to scroll takes the finger away from the button in it.
    if (data->pointerPress != data->pointerDrag) {
        SendEvent(data->pointerPress, &PointerUpHandler::OnPointerUp, *data);
        data->pointerPress = data->pointerClick = nullptr;
    }
}

void Pointer::Release()
{
    const Ref<SceneObject> object = data->currentHit.sceneObject;
    SendEvent(data->pointerPress, &PointerUpHandler::OnPointerUp, *data);
    // Two empty references are equal as well, but SendEvent does nothing for a missing object.
    if (data->pointerClick == FindHandler<PointerClickHandler>(object))
        SendEvent(data->pointerClick, &PointerClickHandler::OnPointerClick, *data);
    if (data->dragging) {
        // The drop goes out before the end of the drag, and pointerDrag is cleared after both, so
        // the receiver can read what was dragged.
        SendEvent(FindHandler<DropHandler>(object), &DropHandler::OnDrop, *data);
        SendEvent(data->pointerDrag, &EndDragHandler::OnEndDrag, *data);
    }
    data->pointerPress = data->pointerClick = data->pointerDrag = nullptr;
    data->dragging = false;
}

void Pointer::Scroll(Vector2 notches)
{
    data->scrollDelta = notches;
    SendEvent(FindHandler<ScrollHandler>(data->currentHit.sceneObject), &ScrollHandler::OnScroll, *data);
}

} // namespace vandrel
