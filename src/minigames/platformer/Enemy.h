// What the zombies and the boss have in common: their parts, the hero, and being wounded by its weapons alone.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace vandrel::platformer {

class Enemy : public Component, public ContactHandler2D {
protected:
    virtual void TakeHit() = 0;

    void OnCreate() override;
    void OnTriggerEnter(BoxCollider2D& other) override;

    Vector3 Position() const { return GetTransform()->Position(); }
    float DistanceToHero() const { return glm::distance(Position(), myPlayer->Position()); }

    // Its own place, but for the hero's x.
    Vector3 AbreastOfHero() const { return {myPlayer->Position().x, Position().y, Position().z}; }
    void FaceHero();
    void SetAlpha(float alpha);

    Ref<Transform> myPlayer;
    Ref<BoxCollider2D> myCollider;
    Ref<Animator> animator;
    Ref<AudioSource> audio;
    bool isAlive = true;
};

} // namespace vandrel::platformer
