// A component receives an event by deriving, publicly, from the event's handler.
#pragma once

#include "engine/events/EventData.h"

namespace vandrel {

// The pointer came over the object or one of its descendants.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

// Goes to whoever took the press, wherever the pointer is, and early when another object takes the drag.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// Follows the release.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

// The object was pressed, and will be dragged if the pointer moves.
struct DragPossibleHandler {
    virtual ~DragPossibleHandler() = default;
    virtual void OnDragPossible(PointerEventData& event) = 0;
};

// Reaches only an object that also has a DragHandler.
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& event) = 0;
};

struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect(EventData& event) = 0;
};

struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(EventData& event) = 0;
};

// Every frame while the object is selected.
struct UpdateSelectedHandler {
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(EventData& event) = 0;
};

// An arrow key was struck while the object is selected.
struct MoveHandler {
    virtual ~MoveHandler() = default;
    virtual void OnMove(MoveEventData& event) = 0;
};

} // namespace vandrel
