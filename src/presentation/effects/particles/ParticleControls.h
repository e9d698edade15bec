// Small components that govern the particle systems of their object and its descendants.
#pragma once

#include "engine/particles/ParticleSystem.h"

namespace vandrel {

// Holds the particle systems and the animators still for a while after every enable.
class ParticleDelay : public Component {
public:
    static void Describe(TypeBuilder<ParticleDelay>& type);

    // Activates the object and all its descendants.
    void DelayFunc();

    float delayTime = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void SetHeld(bool held) const;

    float _restTime = 0;
};

// Stops the emission while no camera sees the object's renderer.
class ParticleUtil : public Component, public VisibilityListener {
private:
    void OnCreate() override;
    void OnBecameVisible() override { SetEmission(true); }
    void OnBecameInvisible() override { SetEmission(false); }
    void SetEmission(bool enabled) const;

    std::vector<Ref<ParticleSystem>> m_ps; // the object's own comes first
};

// Plays the particle systems and the clips of a whole effect, once or in a loop.
class ParticleAndAnimation : public Component {
public:
    static void Describe(TypeBuilder<ParticleAndAnimation>& type);

    void PlayOnce() { Play(false); }
    void PlayLoop() { Play(true); }

private:
    void OnStart() override { PlayOnce(); }
    void Play(bool loop) const;
};

// Particles follow their object's scale by themselves; only trails need telling.
class ParticleScaler : public Component {
public:
    static void Describe(TypeBuilder<ParticleScaler>& type);

    void ScaleTrailRenderers(float scale);

    float particleScale = 1;
    bool alsoScaleSceneObject = true;
    float prevScale = 0;

private:
    void OnStart() override { prevScale = particleScale; }
};

// A looping clock for previews.
class ParticlePreView : public Component {
public:
    static void Describe(TypeBuilder<ParticlePreView>& type);

    void UpdateEffect(float deltaTime);

    float maxTime = 1;
    float time = 0;
    Vector3 rotation;
    bool isPlay = false;

private:
    void OnUpdate() override;
};

} // namespace vandrel
