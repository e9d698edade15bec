/*
 * Replaces the inherited move with a choice of three: retreat to the patrol goal, chase a hero
 * within 4 units, or patrol. Two flags carry the choice across frames. A stop point clears
 * isBattleMode, and a weapon hit or arrival at the goal sets it again; isAfterBattleCheck records
 * that a chase has yet to be wound up.
 */
#include "minigames/platformer/EnemyFemaleZombie.h"

#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

namespace {

constexpr float kSight = 4;
constexpr float kChaseSpeed = 2;

} // namespace

void EnemyFemaleZombie::OnCreate()
{
    EnemyMaleZomble::OnCreate();
    // A retreat or a chase may need a goal before Patrol has set one.
    turnPoint = targetPosition;
}

void EnemyFemaleZombie::MoveAndAttact()
{
    if (!isBattleMode)
        return Retreat();
    if (DistanceToHero() <= kSight)
        return Chase();
    // The exchange clears the flag, so the turn back is made once after each chase.
    if (std::exchange(isAfterBattleCheck, false))
        GiveUpChase();
    Patrol();
}

void EnemyFemaleZombie::OnTriggerEnter(BoxCollider2D& other)
{
    EnemyMaleZomble::OnTriggerEnter(other);
    if (other.Tag() == kStopPointTag)
        isBattleMode = false;
    else if (other.Tag() == kWeaponTag)
        isBattleMode = true;
}

void EnemyFemaleZombie::Retreat()
{
    FaceGoal();
    WalkTowards(turnPoint, mySpeed);
    isBattleMode = IsSamePlace(Position(), turnPoint);
}

void EnemyFemaleZombie::Chase()
{
    FaceHero();
    WalkTowards(AbreastOfHero(), kChaseSpeed);
    isAfterBattleCheck = true;
}

void EnemyFemaleZombie::GiveUpChase()
{
    if (Position().x != turnPoint.x)
        FaceGoal();
    else
        TurnBackToPatrol();
}

void EnemyFemaleZombie::FaceGoal()
{
    Face(*GetTransform(), Position().x <= turnPoint.x);
}

} // namespace vandrel::platformer
