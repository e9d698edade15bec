/*
 * Gathers the components and the hero's transform that enemies work with, and passes weapon
 * contacts on to the subclass's TakeHit. A subclass that overrides OnCreate or OnTriggerEnter must
 * call the version here, or the references stay unset and hits go unnoticed.
 */
#include "minigames/platformer/Enemy.h"

#include "engine/render/SpriteRenderer.h"
#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

void Enemy::OnCreate()
{
    myPlayer = RequireOn<Transform>(kHero);
    myCollider = GetComponent<BoxCollider2D>();
    animator = GetComponent<Animator>();
    audio = GetComponent<AudioSource>();
}

void Enemy::OnTriggerEnter(BoxCollider2D& other)
{
    if (other.Tag() == kWeaponTag)
        TakeHit();
}

void Enemy::FaceHero()
{
    Face(*GetTransform(), myPlayer->Position().x > Position().x);
}

void Enemy::SetAlpha(float alpha)
{
    GetComponent<SpriteRenderer>()->OwnMaterial()->SetMainColor(Color::White().WithAlpha(alpha));
}

} // namespace vandrel::platformer
