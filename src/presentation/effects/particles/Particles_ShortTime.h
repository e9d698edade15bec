// Shows one instance of an effect after a delay, and destroys it when its life is over.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class Particles_ShortTime : public Component {
public:
    static void Describe(TypeBuilder<Particles_ShortTime>& type);

    Ref<SceneObject> particle; // the template
    Ref<SceneObject> effect;   // the instance
    Ref<Transform> particlePlace;
    float delayTime = 0;
    float lifeTime = 0; // the template's EffectInfo comes first; 0 is for ever
    float position_X = 0, position_Y = 0, position_Z = 0;
    float rotation_X = 0, rotation_Y = 0, rotation_Z = 0;
    bool isParticlePlay = false; // set it to play

private:
    void OnUpdate() override;
    void ParticlePlay();
    void DeleteEffect() { DestroyNow(effect); }
};

} // namespace vandrel
