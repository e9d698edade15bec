// What the event system tells a handler. Make one with MakeRef: scripts may keep it.
#pragma once

#include "engine/events/Raycaster.h"

namespace vandrel {

// All that a selection event carries.
class EventData : public RefCounted {
public:
    static void Describe(TypeBuilder<EventData>& type);
};

enum class MoveDirection { Left, Up, Right, Down };

class MoveEventData : public EventData {
public:
    static void Describe(TypeBuilder<MoveEventData>& type);

    MoveDirection direction = MoveDirection::Left;
    Vector2 moveVector;
};

// One finger, from event to event. Positions are pixels from the bottom-left.
class PointerEventData : public EventData {
public:
    static void Describe(TypeBuilder<PointerEventData>& type);

    // The camera through which the press went; empty for an overlay canvas.
    Ref<Camera> PressCamera() const { return pressHit.camera; }

    int pointerId = 0;
    Vector2 position;
    Vector2 delta; // since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;

    RaycastHit currentHit;
    RaycastHit pressHit;

    Ref<SceneObject> pointerPress; // gets the release
    Ref<SceneObject> pointerClick; // gets the click, if the release comes over it
    Ref<SceneObject> pointerDrag;

    bool dragging = false;
    bool useDragThreshold = true; // clear it in OnDragPossible to drag from the first pixel
};

} // namespace vandrel
