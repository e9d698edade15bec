/*
 * Drives the boss as a state machine whose flags OnUpdate tests in a fixed order: dead or hurt
 * first, then idle, leap and slide. Idle picks an attack and starts a warning pause; the pause
 * raises the attack's flag, the attack runs frame by frame, and its end leads back to idle. During
 * the pauses around an attack none of these flags is set, so the boss stands still until the
 * routine in nextMove moves it on.
 */
#include "minigames/platformer/EnemyPumkinMan.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "minigames/platformer/FadeInOut.h"
#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

namespace {

// Where its centre is when it is on the level's ground.
constexpr float kLandingHeight = -2.97f;
constexpr float kFallenHeight = -2.975f;

constexpr float kSlideWarningSeconds = 1;
constexpr float kLeapWarningSeconds = 0.5f;
constexpr float kLandingSeconds = 0.5f;
constexpr float kFlinchSeconds = 0.5f;
constexpr float kSafeSecondsAfterwards = 2;
constexpr float kSafeAlpha = 0.5f;
constexpr float kSlowMotion = 0.5f;
constexpr float kSlowMotionRealSeconds = 3;

struct Posture {
    Vector2 offset, size;
};
constexpr Posture kStanding = {{-0.191112f, -0.1454114f}, {1.099079f, 2.036471f}};
// Both boxes have their lower edge at about -1.164, from -0.145 - 2.036 / 2 and -0.424 - 1.480 /
// 2, so a slide lowers only the top. Change offset and size together to keep it so.
constexpr Posture kSliding = {{-0.191112f, -0.4237702f}, {1.099079f, 1.479754f}};

void Take(BoxCollider2D& collider, const Posture& posture)
{
    collider.offset = posture.offset;
    collider.size = posture.size;
}

} // namespace

void EnemyPumkinMan::Describe(TypeBuilder<EnemyPumkinMan>& type)
{
    using Self = EnemyPumkinMan;
    type.ForFiles()
        .Field("life", &Self::life)
        .Field("attactDistance", &Self::attactDistance)
        .Field("jumpHeight", &Self::jumpHeight)
        .Field("jumpUpSpeed", &Self::jumpUpSpeed)
        .Field("jumpDownSpeed", &Self::jumpDownSpeed)
        .Field("slideSpeed", &Self::slideSpeed)
        .Field("failDownSpeed", &Self::failDownSpeed);
}

void EnemyPumkinMan::OnUpdate()
{
    // A hit can catch the boss in mid-leap, so it sinks to the ground while it is hurt or dead.
    if (!isAlive || isHurt)
        FallTo(kFallenHeight, failDownSpeed);
    else if (isIdle)
        ChooseAttack();
    else if (jumpAttact)
        Leap();
    else if (slideAttact)
        Slide();
}

void EnemyPumkinMan::ChooseAttack()
{
    FaceHero();
    // Cleared at once, or the next frame would choose again and start a second routine.
    isIdle = false;
    nextMove = StartRoutine(DistanceToHero() <= attactDistance ? IdleToSlideAttact() : IdleToJumpAttact());
}

void EnemyPumkinMan::Leap()
{
    FaceHero();
    animator->SetBool("JumpUp", isJumpUp);
    if (isJumpUp) {
        // The rise follows the hero's x, while FallTo keeps the boss's own, so it comes down where
        // the rise ended.
        StepTowards(*GetTransform(), {myPlayer->Position().x, jumpHeight, Position().z}, jumpUpSpeed);
    } else {
        animator->SetBool("JumpDown", true);
        FallTo(kLandingHeight, jumpDownSpeed);
    }

    // These exact comparisons rely on StepTowards ending precisely on its goal. Falling must
    // therefore aim at kLandingHeight itself, not at the slightly lower kFallenHeight.
    if (Position().y == jumpHeight) {
        isJumpUp = false;
    } else if (Position().y == kLandingHeight) {
        jumpAttact = false;
        nextMove = StartRoutine(JumpDownToIdle());
    }
}

void EnemyPumkinMan::Slide()
{
    StepTowards(*GetTransform(), sliderTargetPosition, slideSpeed);
    slideAttact = !IsSamePlace(Position(), sliderTargetPosition);
    animator->SetBool("Slide", slideAttact);
    if (slideAttact)
        return;
    isIdle = true;
    Take(*myCollider, kStanding);
}

void EnemyPumkinMan::FallTo(float height, float speed)
{
    StepTowards(*GetTransform(), {Position().x, height, Position().z}, speed);
}

void EnemyPumkinMan::TakeHit()
{
    // The first hit clears canBeHurt, and further ones return here until SetAnimHurtToFalse sets
    // it again.
    if (!std::exchange(canBeHurt, false))
        return;
    if (audio->Clip())
        audio->PlayOneShot(audio->Clip());
    if (--life > 0)
        Flinch();
    else
        Die();
}

void EnemyPumkinMan::Flinch()
{
    isIdle = jumpAttact = slideAttact = false;
    // A warning left running would raise its attack flag during or after the flinch, beside the
    // new idle state.
    nextMove.Stop();
    isHurt = true;
    animator->SetBool("Hurt", true);
    StartRoutine(SetAnimHurtToFalse());
}

void EnemyPumkinMan::Die()
{
    isAlive = false;
    myCollider->SetEnabled(false);
    // Must come before AfterDie is started, or it would stop that routine too. It also ends a
    // pending attack or flinch.
    StopAllRoutines();
    animator->SetBool("Die", true);
    Time::SetScale(kSlowMotion);
    StartRoutine(AfterDie());
}

Routine EnemyPumkinMan::IdleToSlideAttact()
{
    co_await WaitSeconds(kSlideWarningSeconds);
    FaceHero();
    // The goal is fixed when the warning ends, so the slide does not follow a hero who moves on.
    sliderTargetPosition = AbreastOfHero();
    Take(*myCollider, kSliding);
    slideAttact = true;
}

Routine EnemyPumkinMan::IdleToJumpAttact()
{
    co_await WaitSeconds(kLeapWarningSeconds);
    jumpAttact = true;
}

Routine EnemyPumkinMan::JumpDownToIdle()
{
    co_await WaitSeconds(kLandingSeconds);
    // isJumpUp is raised again here so that the next leap starts with a rise.
    isIdle = isJumpUp = true;
    animator->SetBool("JumpUp", false);
    animator->SetBool("JumpDown", false);
}

Routine EnemyPumkinMan::SetAnimHurtToFalse()
{
    co_await WaitSeconds(kFlinchSeconds);
    for (const char* flag : {"Hurt", "JumpUp", "JumpDown", "Slide"})
        animator->SetBool(flag, false);
    SetAlpha(kSafeAlpha);
    isHurt = false;
    isIdle = true;

    // The boss is already attacking again here, half transparent. Counted from the hit, it cannot
    // be hurt for 0.5 + 2 = 2.5 seconds of game time.
    co_await WaitSeconds(kSafeSecondsAfterwards);
    SetAlpha(1);
    canBeHurt = true;
}

Routine EnemyPumkinMan::AfterDie()
{
    // Waiting in game time at half speed would stretch these 3 seconds to 6. The fader later sets
    // the time scale back to 1.
    co_await WaitRealSeconds(kSlowMotionRealSeconds);
    FadeInOut::instance->SceneFadeInOut(kLevelSelectScene);
}

} // namespace vandrel::platformer
