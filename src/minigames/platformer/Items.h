// The pick-ups: a blade, a life and a stone.
#pragma once

#include "minigames/platformer/Player.h"

namespace vandrel::platformer {

// What the hero carries, and so keeps a count of.
class Supply : public Component, public ContactHandler2D {
    virtual void Give(Player& to, CusCanvas& shownOn) = 0;

    void OnCreate() override;
    void OnTriggerEnter(BoxCollider2D& other) override;

    Ref<Player> hero;
    Ref<CusCanvas> display;
};

class ItemKunai : public Supply {
    void Give(Player& to, CusCanvas& shownOn) override;
};

class ItemLife : public Supply {
    void Give(Player& to, CusCanvas& shownOn) override;
};

// Counts in its next frame after the touch, and once only.
class ItemStone : public Component, public ContactHandler2D {
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(BoxCollider2D& other) override;

    Ref<CusCanvas> display;
    bool _triggered = false;
    bool _destroyed = false;
};

} // namespace vandrel::platformer
