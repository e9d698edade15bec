/*
 * Plays an effect in three steps linked by delayed calls. OnUpdate sees the flag and plans
 * ParticlePlay, which replaces the old instance with a new one and plans DeleteEffect for the end
 * of its life.
 */
#include "presentation/effects/particles/Particles_ShortTime.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/effects/looks/EffectInfo.h"

namespace vandrel {

void Particles_ShortTime::Describe(TypeBuilder<Particles_ShortTime>& type)
{
    type.ForFiles()
        .Field("particle", &Particles_ShortTime::particle)
        .Field("particlePlace", &Particles_ShortTime::particlePlace)
        .Field("delayTime", &Particles_ShortTime::delayTime)
        .Field("lifeTime", &Particles_ShortTime::lifeTime)
        .Field("position_X", &Particles_ShortTime::position_X)
        .Field("position_Y", &Particles_ShortTime::position_Y)
        .Field("position_Z", &Particles_ShortTime::position_Z)
        .Field("rotation_X", &Particles_ShortTime::rotation_X)
        .Field("rotation_Y", &Particles_ShortTime::rotation_Y)
        .Field("rotation_Z", &Particles_ShortTime::rotation_Z)
        .Field("isParticlePlay", &Particles_ShortTime::isParticlePlay);
    // The delayed calls refer to these methods by the same strings, so a rename has to be made in
    // both places.
    type.ByName()
        .Method("ParticlePlay", &Particles_ShortTime::ParticlePlay)
        .Method("DeleteEffect", &Particles_ShortTime::DeleteEffect);
}

void Particles_ShortTime::OnUpdate()
{
    // The flag is cleared as it is read, so setting it once plans one play rather than one per
    // update.
    if (std::exchange(isParticlePlay, false))
        CallLater("ParticlePlay", delayTime);
}

void Particles_ShortTime::ParticlePlay()
{
    // The end that was set for the last instance must not cut the new one short.
    CancelCalls("DeleteEffect");
    // The old instance goes first, so that `effect` never loses hold of one that is still shown.
    DeleteEffect();
    if (!particle)
        return;

    effect = Instantiate(particle, particlePlace);
    effect->GetTransform()->SetLocalPosition({position_X, position_Y, position_Z});
    effect->GetTransform()->SetLocalEulerAngles({rotation_X, rotation_Y, rotation_Z});
    // The life found here overwrites the field, so it also holds for later plays whose instance
    // names none.
    if (const Ref<EffectInfo> info = effect->GetComponent<EffectInfo>(); info && info->LifeTime > 0)
        lifeTime = info->LifeTime;
    // Without a positive life no end is planned, and the instance stays until the next play
    // replaces it.
    if (lifeTime > 0)
        CallLater("DeleteEffect", lifeTime);
}

} // namespace vandrel
