// An on-screen stick: its handle follows the finger within a range, and a script hears the direction every frame.
#pragma once

#include "engine/events/Handlers.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class Joystick : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static void Describe(TypeBuilder<Joystick>& type);

    // Of length 1, or zero at rest.
    Vector2 InputVector() const { return inputVector; }

    void AddDragFunc(ScriptFunction function) { onDragFunc = std::move(function); }
    void AddEndFunc(ScriptFunction function) { onEndFunc = std::move(function); }

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    Ref<UiRect> background, handle;
    float joystickRange = 50; // in the background's units

private:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void LetGo();

    ScriptFunction onDragFunc, onEndFunc;
    Vector2 inputVector{0};
    bool isDrag = false;
};

} // namespace vandrel
