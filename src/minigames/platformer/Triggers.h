// Places in the level where something happens when the hero arrives.
#pragma once

#include "engine/physics2d/BoxCollider2D.h"

namespace vandrel::platformer {

// The goal: it records the level as finished and returns to the chooser.
class WineTrigger : public Component, public ContactHandler2D {
    void OnTriggerEnter(BoxCollider2D& other) override;
};

// Activates an enemy. The boss needs it, as it goes for the hero from any distance.
class AmbushTrigger : public Component, public ContactHandler2D {
public:
    static void Describe(TypeBuilder<AmbushTrigger>& type);

private:
    void OnTriggerEnter(BoxCollider2D& other) override;

    Ref<SceneObject> enemy;
};

} // namespace vandrel::platformer
