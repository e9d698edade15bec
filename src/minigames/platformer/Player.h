// The hero. On-screen buttons steer it, and the events of its clips time its attacks.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/platformer/CusCanvas.h"

namespace vandrel::platformer {

class Player : public Component, public ContactHandler2D {
public:
    static void Describe(TypeBuilder<Player>& type);

    void MoveLeftBtn() { Steer(-1); }
    void MoveRightBtn() { Steer(1); }
    void StopMoveBtn() { horizontalInput = 0; }
    void JumpBtn();
    void AttackBtn();
    void ThrowBtn();

    // For the foot sensor.
    void Land();

    // Copies of the stored counts.
    int playerLife = 0;
    int playerKunai = 0;

private:
    enum Sound { kHurtSound, kPickUpSound, kThrowSound, kSwordSound, kDeathSound };

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(BoxCollider2D& other) override;
    void OnTriggerStay(BoxCollider2D& other) override;
    void OnCollisionEnter(BoxCollider2D& other) override;

    // Animation events.
    void SetIsAttactFalse();
    void SetAttactColliderOn() { attactCollider->SetActive(true); }
    void SetAttactColliderOff() { attactCollider->SetActive(false); }
    void ForIsHurtSetting();
    void KunaiInstantiate();
    void PlaySwordEffect() { Play(kSwordSound); }
    void PlayKunaiEffect() { Play(kThrowSound); }

    void Steer(float direction);
    void BeginAttack(const char* trigger);
    void EndAttack();
    void SetLives(int lives);
    void TakeHit();
    Routine SetHurtFalse();
    void Die();
    void Play(Sound sound);

    float mySpeed = 0;
    float jumpForce = 0;
    Ref<SceneObject> attactCollider; // the sword's hit-box
    Ref<SceneObject> KunaiTemplate;
    std::vector<Ref<AudioClip>> myAudioClip; // by Sound

    Ref<Animator> animator;
    Ref<RigidBody2D> body;
    Ref<SpriteRenderer> sprite;
    Ref<AudioSource> audio;
    Ref<CusCanvas> display;

    float horizontalInput = 0;
    float kunaiDistance = 0; // the side on which a new blade appears
    bool canJump = true;
    bool isJumpPressed = false;
    bool isAttact = false;
    bool isHurt = false;
    bool canBeHurt = true;
};

// Marks the sword's hit-box. Enemies know it by its tag.
class AttactCollider : public Component {};

} // namespace vandrel::platformer
