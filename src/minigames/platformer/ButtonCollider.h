// The sensor under the hero's feet: it tells of landings, and seats the hero on moving platforms.
#pragma once

#include "minigames/platformer/Player.h"

namespace vandrel::platformer {

class ButtonCollider : public Component, public ContactHandler2D {
    void OnCreate() override;
    void OnTriggerEnter(BoxCollider2D& other) override;
    void OnTriggerExit(BoxCollider2D& other) override;

    Ref<Player> hero;
};

} // namespace vandrel::platformer
