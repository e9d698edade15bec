/*
 * Turns button presses, contacts and clip events into the hero's movement, attacks and loss of
 * lives. The button handlers only note a direction or a jump, or start an attack clip, and
 * OnFixedUpdate then moves the body. While isAttact or isHurt is set the hero cannot be steered;
 * clip events clear the first and SetHurtFalse the second. Touching an enemy leads to TakeHit,
 * which either stuns the hero for a while or ends the run through Die.
 */
#include "minigames/platformer/Player.h"

#include "engine/platform/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "minigames/platformer/PanelButtonScript.h"
#include "minigames/platformer/Progress.h"
#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

namespace {

constexpr const char* kSlash = "Attact"; // these two name a trigger and its state
constexpr const char* kThrow = "AttactThrow";

constexpr int kLivesWhenNoneStored = 3;
constexpr Vector2 kKnockBack{-2.5f, 10}; // of a hero who faces right
constexpr float kStunnedSeconds = 1;
constexpr float kSafeSecondsAfterwards = 1;
constexpr float kSafeAlpha = 0.5f;

} // namespace

void Player::Describe(TypeBuilder<Player>& type)
{
    type.ForFiles()
        .Field("mySpeed", &Player::mySpeed)
        .Field("jumpForce", &Player::jumpForce)
        .Field("attactCollider", &Player::attactCollider)
        .Field("KunaiTemplate", &Player::KunaiTemplate)
        .Field("myAudioClip", &Player::myAudioClip)
        .Field("display", &Player::display);
    // These strings are the names by which the handlers are found from outside the code, so they
    // must keep their spelling even if a method is renamed.
    type.ByName()
        .Method("MoveLeftBtn", &Player::MoveLeftBtn)
        .Method("MoveRightBtn", &Player::MoveRightBtn)
        .Method("StopMoveBtn", &Player::StopMoveBtn)
        .Method("JumpBtn", &Player::JumpBtn)
        .Method("AttackBtn", &Player::AttackBtn)
        .Method("ThrowBtn", &Player::ThrowBtn)
        .Method("SetIsAttactFalse", &Player::SetIsAttactFalse)
        .Method("SetAttactColliderOn", &Player::SetAttactColliderOn)
        .Method("SetAttactColliderOff", &Player::SetAttactColliderOff)
        .Method("ForIsHurtSetting", &Player::ForIsHurtSetting)
        .Method("KunaiInstantiate", &Player::KunaiInstantiate)
        .Method("PlaySwordEffect", &Player::PlaySwordEffect)
        .Method("PlayKunaiEffect", &Player::PlayKunaiEffect);
}

void Player::JumpBtn()
{
    if (!canJump || isHurt)
        return;
    // The press waits for the next fixed update. Clearing canJump at once keeps a second press
    // from adding another impulse in the air.
    isJumpPressed = true;
    canJump = false;
}

void Player::AttackBtn()
{
    if (!isHurt)
        BeginAttack(kSlash);
}

void Player::ThrowBtn()
{
    const AnimatorStateInfo state = animator->CurrentState();
    if (isHurt || state.IsName(kThrow) || state.IsName(kSlash) || playerKunai < 1)
        return;
    // The kunai is spent at the press; the blade itself appears later, when the clip calls
    // KunaiInstantiate.
    Prefs::SetInt(kKunaiKey, --playerKunai);
    display->KunaiUpdate();
    BeginAttack(kThrow);
}

void Player::Land()
{
    canJump = true;
    animator->SetBool("Jump", false);
}

void Player::OnCreate()
{
    animator = GetComponent<Animator>();
    body = GetComponent<RigidBody2D>();
    sprite = GetComponent<SpriteRenderer>();
    audio = GetComponent<AudioSource>();
    if (!display)
        display = RequireOn<CusCanvas>(kDisplay);
    // A store without the key gives 3 lives, not the 5 that IsFirstTimePlayCheck writes.
    playerLife = Prefs::GetInt(kLifeKey, kLivesWhenNoneStored);
    playerKunai = Prefs::GetInt(kKunaiKey);
}

void Player::OnFixedUpdate()
{
    // horizontalInput itself is kept, so a direction held since before an attack takes effect
    // again when the attack ends.
    const float input = isAttact || isHurt ? 0 : horizontalInput;
    if (input != 0)
        Face(*GetTransform(), input > 0);
    animator->SetFloat("Run", std::abs(input));

    if (std::exchange(isJumpPressed, false)) {
        body->AddImpulse({0, jumpForce});
        animator->SetBool("Jump", true);
    }
    // A stunned hero keeps the knock-back from TakeHit, which this line would otherwise cancel
    // sideways. The vertical speed is passed through for jumps and falls.
    if (!isHurt)
        body->SetVelocity({input * mySpeed, body->Velocity().y});
}

void Player::OnTriggerEnter(BoxCollider2D& other)
{
    if (other.Tag() == kItemTag)
        Play(kPickUpSound);
    OnTriggerStay(other);
}

void Player::OnTriggerStay(BoxCollider2D& other)
{
    // Checked for as long as the contact lasts, so a hero still touching an enemy when the
    // protection ends is hit again.
    if (other.Tag() == kEnemyTag && !isHurt && canBeHurt)
        TakeHit();
}

void Player::OnCollisionEnter(BoxCollider2D& other)
{
    if (other.Name() != "BoundBottom")
        return;
    // A fall costs all lives at once, even during the protected time after a hit.
    SetLives(0);
    Die();
}

void Player::SetIsAttactFalse()
{
    EndAttack();
    canJump = true;
}

void Player::ForIsHurtSetting()
{
    EndAttack();
    SetAttactColliderOff();
}

void Player::KunaiInstantiate()
{
    // A scale other than 1 or -1 leaves the last known side in use.
    if (const float facing = FacingOf(*GetTransform()); facing != 0)
        kunaiDistance = facing;
    Instantiate(KunaiTemplate, GetTransform()->Position() + kRight * kunaiDistance, FromEuler({0, 0, 0}));
}

void Player::Steer(float direction)
{
    if (!isHurt && !isAttact)
        horizontalInput = direction;
}

void Player::BeginAttack(const char* trigger)
{
    animator->SetTrigger(trigger);
    isAttact = true;
    canJump = false;
}

void Player::EndAttack()
{
    isAttact = false;
    // AttackBtn can set its trigger again during a clip; a leftover one would start another
    // attack.
    animator->ResetTrigger(kSlash);
    animator->ResetTrigger(kThrow);
}

void Player::SetLives(int lives)
{
    playerLife = lives;
    Prefs::SetInt(kLifeKey, lives);
    display->lifeUpdate();
}

void Player::TakeHit()
{
    SetLives(ToInt(playerLife - 1.0));
    if (playerLife <= 0)
        return Die();

    Play(kHurtSound);
    isHurt = true;
    canBeHurt = false;
    sprite->color.a = kSafeAlpha;
    animator->SetBool("Hurt", true);
    // Facing right gives (-2.5, 10) and facing left (2.5, 10), so the hero is thrown backwards and
    // up.
    if (const float facing = FacingOf(*GetTransform()); facing != 0)
        body->SetVelocity(kKnockBack * Vector2(facing, 1));
    StartRoutine(SetHurtFalse());
}

Routine Player::SetHurtFalse()
{
    // Control returns after 1 second, but hits count again only after 2.
    co_await WaitSeconds(kStunnedSeconds);
    isHurt = false;
    animator->SetBool("Hurt", false);

    co_await WaitSeconds(kSafeSecondsAfterwards);
    canBeHurt = true;
    sprite->color.a = 1;
}

void Player::Die()
{
    Play(kDeathSound);
    // Both flags together block steering, jumping, attacks and further hits.
    isHurt = isAttact = true;
    body->SetVelocity({0, 0});
    animator->SetBool("Die", true);
    animator->usesUnscaledTime = true; // the panel stops game time before the clip has begun

    // For the next run; the display goes on showing none.
    Prefs::SetInt(kLifeKey, kFullLives);
    RequireOn<PanelButtonScript>("Canvas/PanelButtonScript")->setSelectPanelOn();
}

void Player::Play(Sound sound)
{
    PlaySound(*audio, myAudioClip, sound);
}

} // namespace vandrel::platformer
