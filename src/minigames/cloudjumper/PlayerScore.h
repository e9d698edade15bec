// Counts what the hero picks up, and takes a life for a dark cloud or an edge of the view.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace vandrel::cloudjumper {

class PlayerScore : public Component, public ContactHandler2D {
public:
    static void Describe(TypeBuilder<PlayerScore>& type);

    void OnTriggerEnter(BoxCollider2D& other) override;
    void OnCollisionEnter(BoxCollider2D& other) override;

    static inline int CoinCount = 0;
    static inline int LifeCount = 0; // extra lives
    static inline int score = 0;

private:
    void LoseLife() const;

    Ref<AudioSource> coinSound, lifeSound; // optional
};

} // namespace vandrel::cloudjumper
