// An on-screen game control. It acts when it is pressed and when it is let go, by a finger or by one of its keys, and
// rests while game time stands still.
#pragma once

#include "engine/input/Key.h"
#include "engine/reflect/NamedCall.h"
#include "engine/widgets/Selectable.h"

namespace vandrel {

class ControlButton : public Selectable {
public:
    static void Describe(TypeBuilder<ControlButton>& type);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    std::vector<std::string> keys; // by name
    std::vector<NamedCall> pressCalls, releaseCalls;
    bool repeats = false; // makes the press calls in every frame while it is held

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetHeld(bool held);

    std::vector<Key> boundKeys;
    bool isTouched = false;
    bool isHeld = false;
};

} // namespace vandrel
