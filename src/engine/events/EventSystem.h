// Turns input into UI events and keeps the selection. A scene needs one for its UI to react; the first enabled works.
#pragma once

#include "engine/events/Pointer.h"

#include <map>

namespace vandrel {

struct Touch;

class EventSystem : public Component {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    // Empty when none is enabled.
    static Ref<EventSystem> Current();

    // The frame's input phase.
    static void DispatchInput();

    // Everything under the point, the nearest first.
    std::vector<RaycastHit> RaycastAll(Vector2 screenPoint) const { return Raycaster::RaycastAll(screenPoint); }

    // As of this frame's input. Finger 0 is also the mouse.
    bool IsPointerOverUi(int finger = 0) const;

    const Ref<SceneObject>& Selected() const { return selected; }
    void Select(Ref<SceneObject> object);

    float dragThreshold = 10; // pixels

private:
    void OnEnable() override;
    void OnDisable() override;

    Pointer& PointerOf(int finger);
    void DispatchPointers();
    void DispatchTouch(const Touch& touch);
    void DispatchToSelected();

    std::map<int, Pointer> pointers;
    Ref<SceneObject> selected;
};

} // namespace vandrel
