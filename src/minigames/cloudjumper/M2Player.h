// Walks the hero towards the half of the screen that is touched, or as the keys say.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics2d/RigidBody2D.h"

namespace vandrel::cloudjumper {

class M2Player : public Component {
public:
    static void Describe(TypeBuilder<M2Player>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Walk(float direction) const;

    float MaxSpeed = 4;
    float Force = 4;
    Ref<RigidBody2D> body;
    Ref<Animator> animator;
};

} // namespace vandrel::cloudjumper
