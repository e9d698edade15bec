// Hands every UI event of its object to the callbacks that were registered for its kind, and tells a click from a long
// click by how long the press lasted.
#pragma once

#include "engine/events/Handlers.h"

namespace vandrel {

// Implements the handler interfaces so that the event system finds one component for all these
// events. Apart from the click, a handler simply raises its slot; onLongClick has no handler of
// its own and is raised by the hook on the release.
class EventTriggerListener : public Component,
                             public PointerClickHandler,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public PointerEnterHandler,
                             public PointerExitHandler,
                             public SelectHandler,
                             public DeselectHandler,
                             public UpdateSelectedHandler,
                             public BeginDragHandler,
                             public DragHandler,
                             public EndDragHandler,
                             public DropHandler,
                             public ScrollHandler,
                             public MoveHandler {
public:
    // Scripts pass these as plain numbers, and the numbers index kSlots. A new value needs its
    // entry at the same place there, and a larger array.
    enum class UIEvent {
        OnClick,
        OnLongClick,   // decided at the release
        OnDoubleClick, // only a slot: nothing raises it
        OnBeginDrag,
        OnDrag,
        OnEndDrag,
        OnDrop,
        OnEnter,
        OnExit,
        OnMove,
        OnScroll,
        OnSelect,
        OnDeselect,
        OnDown,
        OnUp,
        OnUpdateSelect,
    };

    using OnTouchEventHandle = Delegate<void(Ref<SceneObject> listener, Ref<EventData> args)>;

    // The callbacks of one kind of event.
    struct TouchHandle : RefCounted {
        static void Describe(TypeBuilder<TouchHandle>& type);

        void SetHandle(OnTouchEventHandle callback) { EventHandle.Add(std::move(callback)); }
        // Other callbacks stay, and so does the handle when the last one goes.
        void RemoveHandle(const OnTouchEventHandle& callback) { EventHandle.Remove(callback); }
        void CallEventHandle(const Ref<SceneObject>& listener, const Ref<EventData>& args) const;
        // The handle itself remains usable, so a script that holds it can add callbacks again.
        void DestroyHandle() { EventHandle.Clear(); }

        // Also holds the listener's own press hooks in the case of onDown and onUp.
        Event<Ref<SceneObject>, Ref<EventData>> EventHandle;
    };

    static void Describe(TypeBuilder<EventTriggerListener>& type);
    // Returns the object's listener, adding one first if it has none, so callers share its
    // callbacks.
    static Ref<EventTriggerListener> Get(const Ref<SceneObject>& obj);

    // A number that is no UIEvent is ignored.
    void Regist(int kind, OnTouchEventHandle callback);
    // The press hooks go only when the last long click callback is removed and no click callback
    // is left.
    void UnRegist(int kind, const OnTouchEventHandle& callback);

    void RemoveHandle(const Ref<TouchHandle>& handle);
    void RemoveAllHandle();

    // The one handler with a condition: a press that lasted too long raises nothing here.
    void OnPointerClick(PointerEventData& event) override;
    // The press hook sits in this same list, so timing depends on the event passing through here.
    void OnPointerDown(PointerEventData& event) override { Raise(onDown, event); }
    void OnPointerUp(PointerEventData& event) override { Raise(onUp, event); }
    void OnPointerEnter(PointerEventData& event) override { Raise(onEnter, event); }
    void OnPointerExit(PointerEventData& event) override { Raise(onExit, event); }
    void OnSelect(EventData& event) override { Raise(onSelect, event); }
    void OnDeselect(EventData& event) override { Raise(onDeselect, event); }
    void OnUpdateSelected(EventData& event) override { Raise(onUpdateSelect, event); }
    void OnBeginDrag(PointerEventData& event) override { Raise(onBeginDrag, event); }
    void OnDrag(PointerEventData& event) override { Raise(onDrag, event); }
    void OnEndDrag(PointerEventData& event) override { Raise(onEndDrag, event); }
    void OnDrop(PointerEventData& event) override { Raise(onDrop, event); }
    void OnScroll(PointerEventData& event) override { Raise(onScroll, event); }
    void OnMove(MoveEventData& event) override { Raise(onMove, event); }

private:
    // A pointer to a member belongs to no particular object, so one static table serves every
    // listener.
    struct Slot {
        const char* name;
        Ref<TouchHandle> EventTriggerListener::*handle;
    };

    // The longest press that still counts as a click, in the unit of Time::Now.
    static constexpr float _longClickInterval = 0.2f;
    static const std::array<Slot, 16> kSlots; // by UIEvent

    // Lets go of the callbacks and what they captured, even where someone still holds a handle.
    void OnDestroy() override { RemoveAllHandle(); }

    Ref<TouchHandle>* FindSlot(int kind);
    void Raise(Ref<TouchHandle> handle, EventData& event);
    void AttachPressHooks();
    void DetachPressHooks();
    void LongClickDown();
    void LongClickUp(const Ref<EventData>& args);

    // Each is empty until its first registration.
    Ref<TouchHandle> onClick, onDoubleClick, onDown, onEnter, onExit, onUp, onSelect, onDeselect, onUpdateSelect,
        onBeginDrag, onDrag, onEndDrag, onDrop, onScroll, onMove, onLongClick;
    // The start of the press while one lasts. A click overwrites it with its own time, and so does
    // a release when there is no onClick handle.
    double _clickTime = 0;
};

} // namespace vandrel
