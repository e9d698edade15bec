// A thrown blade. It flies the way that the hero faces until it hits something.
#pragma once

#include "engine/physics2d/BoxCollider2D.h"

namespace vandrel::platformer {

class Kunai : public Component, public ContactHandler2D {
public:
    static void Describe(TypeBuilder<Kunai>& type);

private:
    void OnCreate() override;
    void OnTriggerEnter(BoxCollider2D& other) override;

    float kunaiSpeed = 0; // an impulse
};

} // namespace vandrel::platformer
