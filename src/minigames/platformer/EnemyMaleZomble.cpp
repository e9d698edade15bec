/*
 * Runs a zombie frame by frame: while alive it strikes a hero within reach and otherwise walks its
 * patrol, with routines for the delayed turns and the fade after death. isAfterBattleCheck links
 * the two, so that it turns back once after a fight. Walking depends on the animator's state, so
 * the triggers set here also decide when it stands still. A subclass can replace MoveAndAttact and
 * reuse the patrol.
 */
#include "minigames/platformer/EnemyMaleZomble.h"

#include "engine/reflect/TypeBuilder.h"
#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

namespace {

constexpr float kReach = 1.3f;
constexpr float kTurnSeconds = 2;
constexpr float kFadeStepSeconds = 1;
constexpr float kFadeAlphas[] = {0.5f, 0.2f};

} // namespace

void EnemyMaleZomble::Describe(TypeBuilder<EnemyMaleZomble>& type)
{
    using Self = EnemyMaleZomble;
    type.ForFiles()
        .Field("targetPosition", &Self::targetPosition)
        .Field("mySpeed", &Self::mySpeed)
        .Field("attactCollider", &Self::attactCollider)
        .Field("myAudioClip", &Self::myAudioClip);
    // Animation events call these methods by name, so the strings must match those in the
    // animations.
    type.ByName()
        .Method("SetAttactColliderOn", &Self::SetAttactColliderOn)
        .Method("SetAttactColliderOff", &Self::SetAttactColliderOff);
}

void EnemyMaleZomble::OnCreate()
{
    Enemy::OnCreate();
    originPosition = Position();
}

void EnemyMaleZomble::OnUpdate()
{
    if (isAlive)
        MoveAndAttact();
}

void EnemyMaleZomble::MoveAndAttact()
{
    if (DistanceToHero() <= kReach)
        return Strike();
    if (std::exchange(isAfterBattleCheck, false))
        TurnBackToPatrol();
    Patrol();
}

void EnemyMaleZomble::Strike()
{
    FaceHero();
    const AnimatorStateInfo state = animator->CurrentState();
    // While either attack state is current, no new blow or sound starts.
    if (state.IsName("Attact") || state.IsName("AttactWait"))
        return;
    PlaySound(*audio, myAudioClip, kAttackSound);
    animator->SetTrigger("Attact");
    isAfterBattleCheck = true;
}

// A walk ends exactly on its goal, so the ends can be compared exactly.
void EnemyMaleZomble::Patrol()
{
    // Until the far end has been reached once, standing at the origin sends no Idle trigger.
    if (Position().x == originPosition.x) {
        if (!isFirstIdle)
            animator->SetTrigger("Idle");
        turnPoint = targetPosition;
        StartRoutine(TurnRight(false));
    } else if (Position().x == targetPosition.x) {
        animator->SetTrigger("Idle");
        turnPoint = originPosition;
        StartRoutine(TurnRight(true));
        isFirstIdle = false;
    }
    WalkTowards(turnPoint, mySpeed);
}

void EnemyMaleZomble::WalkTowards(Vector3 goal, float speed)
{
    if (animator->CurrentState().IsName("Walk"))
        StepTowards(*GetTransform(), goal, speed);
}

void EnemyMaleZomble::TurnBackToPatrol()
{
    // The far end lies to the left of the origin, so heading for it means facing left.
    if (IsSamePlace(turnPoint, targetPosition))
        StartRoutine(TurnRight(false));
    else if (IsSamePlace(turnPoint, originPosition))
        StartRoutine(TurnRight(true));
}

Routine EnemyMaleZomble::TurnRight(bool turnRight)
{
    // Only the turn waits; the code that started this routine goes on at once.
    co_await WaitSeconds(kTurnSeconds);
    Face(*GetTransform(), turnRight);
}

void EnemyMaleZomble::TakeHit()
{
    PlaySound(*audio, myAudioClip, kHitSound);
    // With 3 lives, the first two hits leave 2 and 1 and only hurt. The third leaves 0 and falls
    // through to the death below.
    if (--enemyLife > 0)
        return animator->SetTrigger("Hurt");
    isAlive = false;
    // Without its collider the body takes no further hits, which would start AfterDie again.
    myCollider->SetEnabled(false);
    animator->SetTrigger("Die");
    StartRoutine(AfterDie());
}

Routine EnemyMaleZomble::AfterDie()
{
    // The alpha drops to 0.5 after one second and to 0.2 after two, and the object is destroyed
    // after three.
    for (const float alpha : kFadeAlphas) {
        co_await WaitSeconds(kFadeStepSeconds);
        SetAlpha(alpha);
    }
    co_await WaitSeconds(kFadeStepSeconds);
    Destroy(GetSceneObject());
}

} // namespace vandrel::platformer
