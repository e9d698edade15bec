// Follows one finger over the UI, and turns what it does into events.
#pragma once

#include "engine/events/EventData.h"

namespace vandrel {

class EventSystem;

class Pointer {
public:
    explicit Pointer(int finger);

    const PointerEventData& Data() const { return *data; }

    // Once a frame, before the others.
    void MoveTo(Vector2 position);

    void Press(EventSystem& system);
    void Drag(float threshold);
    void Release();
    void Scroll(Vector2 notches);

    // The finger has left the screen.
    void Leave() { Hover({}); }

private:
    void Hover(const Ref<SceneObject>& object);
    void BeginDrag();

    Ref<PointerEventData> data = MakeRef<PointerEventData>();
    std::vector<Ref<SceneObject>> hovered; // the object under the finger, then its ancestors
};

} // namespace vandrel
