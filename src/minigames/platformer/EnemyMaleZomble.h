// A zombie that patrols between where it starts and a point to the left of that, and strikes at a hero who is close.
// It walks only while its animator is in the state "Walk".
#pragma once

#include "minigames/platformer/Enemy.h"

namespace vandrel::platformer {

class EnemyMaleZomble : public Enemy {
public:
    static void Describe(TypeBuilder<EnemyMaleZomble>& type);

protected:
    void OnCreate() override;
    virtual void MoveAndAttact();

    void Patrol();
    void WalkTowards(Vector3 goal, float speed);

    // After a pause, it turns the way that its patrol was going.
    void TurnBackToPatrol();

    Vector3 targetPosition{0}; // the far end of the patrol
    float mySpeed = 0;
    Vector3 turnPoint{0}; // the end that it is heading for
    bool isAfterBattleCheck = false;

private:
    enum Sound { kHitSound, kAttackSound };

    void OnUpdate() override;
    void TakeHit() override;

    // Animation events.
    void SetAttactColliderOn() { attactCollider->SetActive(true); }
    void SetAttactColliderOff() { attactCollider->SetActive(false); }

    void Strike();
    Routine TurnRight(bool turnRight);
    Routine AfterDie();

    Ref<SceneObject> attactCollider;
    std::vector<Ref<AudioClip>> myAudioClip; // by Sound
    Vector3 originPosition{0};
    int enemyLife = 3;
    bool isFirstIdle = true;
};

} // namespace vandrel::platformer
