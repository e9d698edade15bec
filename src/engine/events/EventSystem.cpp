/*
 * Runs the UI's share of each frame's input. The current system, the front of a shared list kept
 * in the order of enabling, first serves the selected object with update and arrow events, then
 * moves one Pointer per finger and passes on its touches. Pointers are kept by finger id from
 * frame to frame, so a press can be matched with its later drag and release. Handlers run in the
 * middle of this and may change the selection.
 */
#include "engine/events/EventSystem.h"

#include "engine/base/Immortal.h"
#include "engine/events/Dispatch.h"
#include "engine/input/Input.h"
#include "engine/input/PointerShield.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

constexpr int kMouse = 0;

struct EnabledSystems : std::vector<Ref<EventSystem>> {};

struct Arrow {
    Key key;
    MoveDirection direction;
    Vector2 vector;
};

constexpr Arrow kArrows[] = {
    {Key::Left, MoveDirection::Left, {-1, 0}},
    {Key::Up, MoveDirection::Up, {0, 1}},
    {Key::Right, MoveDirection::Right, {1, 0}},
    {Key::Down, MoveDirection::Down, {0, -1}},
};

} // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type)
{
    type.ForBoth().Field("dragThreshold", &EventSystem::dragThreshold);
    type.ForScripts()
        .StaticProperty("current", &Current)
        .Property("selected", &EventSystem::Selected, &EventSystem::Select)
        .Method("RaycastAll", &EventSystem::RaycastAll)
        .Method("IsPointerOverUi", &EventSystem::IsPointerOverUi, kMouse);
}

Ref<EventSystem> EventSystem::Current()
{
    const auto& enabled = Immortal<EnabledSystems>();
    return enabled.empty() ? nullptr : enabled.front();
}

void EventSystem::DispatchInput()
{
    // Fetched once, so that both halves of the frame go to the same system even if a handler
    // changes which one is current.
    const Ref<EventSystem> system = Current();
    if (system)
        system->DispatchToSelected();
    // Handlers have run since the first test, so the reference is tested afresh.
    if (system)
        system->DispatchPointers();
}

bool EventSystem::IsPointerOverUi(int finger) const
{
    const auto pointer = pointers.find(finger);
    if (pointer == pointers.end())
        return false;
    const PointerEventData& data = pointer->second.Data();
    // A shielded point counts as UI, although Pointer::MoveTo leaves the hit empty there.
    return data.currentHit.sceneObject.Identity() != nullptr || PointerShield::Covers(data.position);
}

void EventSystem::Select(Ref<SceneObject> object)
{
    if (object == selected)
        return;
    const auto event = MakeRef<EventData>();
    // The new object is stored before the old one hears of it, so a handler of OnDeselect already
    // sees the new selection and can itself call Select.
    SendEvent(std::exchange(selected, object), &DeselectHandler::OnDeselect, *event);

    // The object that lost the selection may have handed it to another.
    if (selected == object)
        SendEvent(object, &SelectHandler::OnSelect, *event);
}

void EventSystem::OnEnable()
{
    Immortal<EnabledSystems>().push_back(this);
}

void EventSystem::OnDisable()
{
    std::erase(Immortal<EnabledSystems>(), this);
}

Pointer& EventSystem::PointerOf(int finger)
{
    // Makes a pointer only for an unknown finger; a known one keeps its press and drag.
    return pointers.try_emplace(finger, finger).first->second;
}

void EventSystem::DispatchPointers()
{
    const std::vector<Touch>& touches = Input::Touches();
    const auto isTouching = [&](int finger) { return std::ranges::count(touches, finger, &Touch::fingerId) > 0; };
    // Lifted fingers go at the start of the next round and not on release, so IsPointerOverUi can
    // still answer for them in the frame in which they end. The mouse stays for good.
    std::erase_if(pointers, [&](const auto& entry) { return entry.first != kMouse && !isTouching(entry.first); });

    for (const Touch& touch : touches)
        DispatchTouch(touch);
    // While finger 0 is touching, DispatchTouch has already moved this pointer, and a second move
    // would overwrite its delta.
    if (!isTouching(kMouse))
        PointerOf(kMouse).MoveTo(Input::PointerPosition());
    // Comes after the move, which clears scrollDelta and finds the object that is to scroll.
    if (Input::Wheel() != Vector2())
        PointerOf(kMouse).Scroll(Input::Wheel());
}

void EventSystem::DispatchTouch(const Touch& touch)
{
    Pointer& pointer = PointerOf(touch.fingerId);
    // The other steps work from the position, delta and hit stored here.
    pointer.MoveTo(touch.position);
    if (touch.phase == TouchPhase::Began)
        return pointer.Press(*this);

    // Runs for an ending touch too, so the last movement reaches the dragged object before the
    // release.
    pointer.Drag(dragThreshold);
    if (touch.phase != TouchPhase::Ended)
        return;
    pointer.Release();
    // A lifted finger is over nothing, so its objects get their exit events. The mouse keeps
    // hovering after its button is released.
    if (touch.fingerId != kMouse)
        pointer.Leave();
}

void EventSystem::DispatchToSelected()
{
    if (!selected)
        return;
    SendEvent(selected, &UpdateSelectedHandler::OnUpdateSelected, *MakeRef<EventData>());
    for (const Arrow& arrow : kArrows) {
        if (!Input::WasKeyStruck(arrow.key))
            continue;
        // One event per arrow, as a handler may keep it. The selection is also read anew: if Left
        // moves it on, an Up struck in the same frame goes to the new object.
        const auto event = MakeRef<MoveEventData>();
        event->direction = arrow.direction;
        event->moveVector = arrow.vector;
        SendEvent(selected, &MoveHandler::OnMove, *event);
    }
}

} // namespace vandrel
