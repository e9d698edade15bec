// The boss. It slides at a hero who is near and leaps at one who is not; beating it ends the level.
#pragma once

#include "minigames/platformer/Enemy.h"

namespace vandrel::platformer {

class EnemyPumkinMan : public Enemy {
public:
    static void Describe(TypeBuilder<EnemyPumkinMan>& type);

private:
    void OnUpdate() override;
    void TakeHit() override;

    void ChooseAttack();
    void Leap();
    void Slide();
    void FallTo(float height, float speed);
    void Flinch();
    void Die();

    Routine IdleToSlideAttact();
    Routine IdleToJumpAttact();
    Routine JumpDownToIdle();
    Routine SetAnimHurtToFalse();
    Routine AfterDie();

    int life = 0;
    float attactDistance = 0;
    float jumpHeight = 0; // in the world
    float jumpUpSpeed = 0, jumpDownSpeed = 0, slideSpeed = 0, failDownSpeed = 0;

    RoutineHandle nextMove; // the pause before or after an attack, which a hit cuts short
    Vector3 sliderTargetPosition{0};
    bool isIdle = true;
    bool jumpAttact = false;
    bool isJumpUp = true;
    bool slideAttact = false;
    bool isHurt = false;
    bool canBeHurt = true;
};

} // namespace vandrel::platformer
