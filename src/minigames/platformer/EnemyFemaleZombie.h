// A zombie that chases a hero in sight. A stop point sends her back to her patrol, unless she is hit on the way.
#pragma once

#include "minigames/platformer/EnemyMaleZomble.h"

namespace vandrel::platformer {

class EnemyFemaleZombie : public EnemyMaleZomble {
    void OnCreate() override;
    void MoveAndAttact() override;
    void OnTriggerEnter(BoxCollider2D& other) override;

    void Retreat();
    void Chase();
    void GiveUpChase();
    void FaceGoal();

    bool isBattleMode = true;
};

} // namespace vandrel::platformer
