/*
 * Keeps one list of callbacks for each kind of UI event and raises it when the event arrives.
 * Scripts name a kind by number, which kSlots turns into the member that holds its list. Clicks
 * and long clicks share _clickTime: hooks placed in the onDown and onUp lists note the press and
 * judge the release, and OnPointerClick measures from the same moment. Regist of either kind
 * therefore has to put the hooks in place before a press can be timed.
 */
#include "presentation/ui/events/EventTriggerListener.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/common/GetOrAdd.h"

namespace vandrel {
namespace {

using Listener = EventTriggerListener;

Listener::TouchHandle& Ensure(Ref<Listener::TouchHandle>& slot)
{
    if (!slot)
        slot = MakeRef<Listener::TouchHandle>();
    return *slot;
}

// UnRegist leaves an emptied handle in its slot, so a filled slot alone does not prove that
// somebody listens.
bool HasCallbacks(const Ref<Listener::TouchHandle>& slot)
{
    return slot && !slot->EventHandle.IsEmpty();
}

} // namespace

// Has to follow the order of UIEvent, because FindSlot uses the number as an index: 1 has to be
// onLongClick. The names are also those of the script fields.
const std::array<Listener::Slot, 16> Listener::kSlots = {{
    {"onClick", &Listener::onClick},
    {"onLongClick", &Listener::onLongClick},
    {"onDoubleClick", &Listener::onDoubleClick},
    {"onBeginDrag", &Listener::onBeginDrag},
    {"onDrag", &Listener::onDrag},
    {"onEndDrag", &Listener::onEndDrag},
    {"onDrop", &Listener::onDrop},
    {"onEnter", &Listener::onEnter},
    {"onExit", &Listener::onExit},
    {"onMove", &Listener::onMove},
    {"onScroll", &Listener::onScroll},
    {"onSelect", &Listener::onSelect},
    {"onDeselect", &Listener::onDeselect},
    {"onDown", &Listener::onDown},
    {"onUp", &Listener::onUp},
    {"onUpdateSelect", &Listener::onUpdateSelect},
}};

void EventTriggerListener::TouchHandle::Describe(TypeBuilder<TouchHandle>& type)
{
    type.ForScripts()
        .Field("EventHandle", &TouchHandle::EventHandle)
        .Method("SetHandle", &TouchHandle::SetHandle)
        .Method("RemoveHandle", &TouchHandle::RemoveHandle)
        .Method("CallEventHandle", &TouchHandle::CallEventHandle)
        .Method("DestroyHandle", &TouchHandle::DestroyHandle);
}

void EventTriggerListener::TouchHandle::CallEventHandle(const Ref<SceneObject>& listener,
                                                        const Ref<EventData>& args) const
{
    EventHandle(listener, args);
}

void EventTriggerListener::Describe(TypeBuilder<EventTriggerListener>& type)
{
    type.ForScripts()
        .Enum<UIEvent>({{"OnClick", UIEvent::OnClick},
                        {"OnLongClick", UIEvent::OnLongClick},
                        {"OnDoubleClick", UIEvent::OnDoubleClick},
                        {"OnBeginDrag", UIEvent::OnBeginDrag},
                        {"OnDrag", UIEvent::OnDrag},
                        {"OnEndDrag", UIEvent::OnEndDrag},
                        {"OnDrop", UIEvent::OnDrop},
                        {"OnEnter", UIEvent::OnEnter},
                        {"OnExit", UIEvent::OnExit},
                        {"OnMove", UIEvent::OnMove},
                        {"OnScroll", UIEvent::OnScroll},
                        {"OnSelect", UIEvent::OnSelect},
                        {"OnDeselect", UIEvent::OnDeselect},
                        {"OnDown", UIEvent::OnDown},
                        {"OnUp", UIEvent::OnUp},
                        {"OnUpdateSelect", UIEvent::OnUpdateSelect}})
        .Function("Get", &Get)
        .Method("Regist", &Listener::Regist)
        .Method("UnRegist", &Listener::UnRegist)
        .Method("RemoveHandle", &Listener::RemoveHandle)
        .Method("RemoveAllHandle", &Listener::RemoveAllHandle)
        .Method("OnPointerClick", &Listener::OnPointerClick)
        .Method("OnPointerDown", &Listener::OnPointerDown)
        .Method("OnPointerUp", &Listener::OnPointerUp)
        .Method("OnPointerEnter", &Listener::OnPointerEnter)
        .Method("OnPointerExit", &Listener::OnPointerExit)
        .Method("OnSelect", &Listener::OnSelect)
        .Method("OnDeselect", &Listener::OnDeselect)
        .Method("OnUpdateSelected", &Listener::OnUpdateSelected)
        .Method("OnBeginDrag", &Listener::OnBeginDrag)
        .Method("OnDrag", &Listener::OnDrag)
        .Method("OnEndDrag", &Listener::OnEndDrag)
        .Method("OnDrop", &Listener::OnDrop)
        .Method("OnScroll", &Listener::OnScroll)
        .Method("OnMove", &Listener::OnMove);
    // Fields come from the same table as the numbers, so both ways lead a script to the same
    // handle.
    for (const Slot& slot : kSlots)
        type.Field(slot.name, slot.handle);
}

Ref<EventTriggerListener> EventTriggerListener::Get(const Ref<SceneObject>& obj)
{
    return GetOrAdd<EventTriggerListener>(obj);
}

void EventTriggerListener::Regist(int kind, OnTouchEventHandle callback)
{
    Ref<TouchHandle>* slot = FindSlot(kind);
    if (!slot)
        return;
    // Adds to the callbacks already there. Registering the same kind again does not replace them.
    Ensure(*slot).SetHandle(std::move(callback));
    // Both kinds need the time of the press, even if nobody registered for onDown or onUp.
    if (slot == &onClick || slot == &onLongClick)
        AttachPressHooks();
}

void EventTriggerListener::UnRegist(int kind, const OnTouchEventHandle& callback)
{
    // A kind that was never registered has no handle yet, and none is created just to remove from
    // it.
    const Ref<TouchHandle>* slot = FindSlot(kind);
    if (!slot || !*slot)
        return;
    (*slot)->RemoveHandle(callback);

    // Without the hooks a click would be measured from the click before it, and nearly always count as too long.
    if (slot == &onLongClick && !HasCallbacks(onClick) && !HasCallbacks(onLongClick))
        DetachPressHooks();
}

// Empties the handle but leaves it in its slot. Emptying onDown or onUp takes the press hooks
// along; they return with the next Regist of onClick or onLongClick.
void EventTriggerListener::RemoveHandle(const Ref<TouchHandle>& handle)
{
    if (handle)
        handle->DestroyHandle();
}

void EventTriggerListener::RemoveAllHandle()
{
    for (const Slot& slot : kSlots)
        RemoveHandle(this->*slot.handle);
}

void EventTriggerListener::OnPointerClick(PointerEventData& event)
{
    // The exchange hands out the time of the press and stores the present one in its place. A
    // press at 10.0 clicked at 10.15 lasted 0.15 and is raised; at 10.5 it is not.
    if (Time::Now() - std::exchange(_clickTime, Time::Now()) <= _longClickInterval)
        Raise(onClick, event);
}

// Gives the address of the member itself, so that Ensure can fill it and callers can compare it
// with &onClick. For -1 or 16 it is null.
Ref<Listener::TouchHandle>* EventTriggerListener::FindSlot(int kind)
{
    return kind >= 0 && kind < std::ssize(kSlots) ? &(this->*kSlots[kind].handle) : nullptr;
}

// Takes the handle by value, so it outlives the call even if a callback puts another one in the
// slot.
void EventTriggerListener::Raise(Ref<TouchHandle> handle, EventData& event)
{
    if (handle)
        handle->CallEventHandle(GetSceneObject(), &event);
}

void EventTriggerListener::AttachPressHooks()
{
    // Removing first keeps the hooks single. Otherwise registering both onClick and onLongClick
    // would run a long click twice for one release.
    DetachPressHooks();
    Ensure(onDown).EventHandle.Add(this, [this](const auto&, const auto&) { LongClickDown(); });
    Ensure(onUp).EventHandle.Add(this, [this](const auto&, const Ref<EventData>& args) { LongClickUp(args); });
}

void EventTriggerListener::DetachPressHooks()
{
    for (const Ref<TouchHandle>& handle : {onDown, onUp}) {
        // Removes only what was added with this listener as owner; callbacks from Regist stay.
        if (handle)
            handle->EventHandle.RemoveOwner(this);
    }
}

void EventTriggerListener::LongClickDown()
{
    _clickTime = Time::Now();
}

void EventTriggerListener::LongClickUp(const Ref<EventData>& args)
{
    // The strict comparison is the counterpart of the one in OnPointerClick: a press of exactly
    // the interval is a click, a longer one a long click.
    if (const Ref<TouchHandle> handle = onLongClick; handle && Time::Now() - _clickTime > _longClickInterval)
        handle->CallEventHandle(GetSceneObject(), args);
    // With an onClick handle the time of the press has to survive the release, because
    // OnPointerClick still has to measure from it.
    if (!onClick)
        _clickTime = Time::Now();
}

} // namespace vandrel
