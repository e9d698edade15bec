// Emits, moves and draws particles: squares that face the camera, all in one draw call. Lengths are in the object's
// own units, so an effect shrinks with the canvas that it stands on.
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace vandrel {

class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0; // within each cycle
        int count = 0;
    };

    static void Describe(TypeBuilder<ParticleSystem>& type);

    ParticleSystem();

    // Goes on after a pause, or begins anew once the emission is over.
    void Play();

    // Holds the particles still. A pause that comes before the system is enabled outlasts `playOnEnable`.
    void Pause() { isPaused = true; }

    // Ends the emission; the particles live out their lives.
    void Stop();
    void Clear() { particles.clear(); }
    void Emit(int count);

    bool IsPlaying() const { return !isPaused && (isEmitting || !particles.empty()); }
    bool IsPaused() const { return isPaused; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    Bounds WorldBounds() const override;

    bool playOnEnable = true;
    bool loop = true;
    float duration = 5; // of one cycle
    float startDelay = 0;
    bool simulatesInWorld = false; // so that particles stay behind when the object moves
    int maxParticles = 1000;

    bool emissionEnabled = true; // the cycle runs on while this is off
    float rate = 10;             // particles a second
    std::vector<Burst> bursts;
    EmitterShape shape;

    RandomRange lifetime{1, {}}, speed{1, {}}, size{1, {}};
    RandomRange rotation, spin; // degrees, and degrees a second
    Color color = Color::White();
    Vector3 gravity;

    // These multiply, over a life from 0 to 1. Empty ones change nothing.
    AnimationCurve speedOverLife, sizeOverLife;
    Gradient colorOverLife;

private:
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime, size, rotation, spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Submit(DrawList& list, DrawItem item) override;

    void Move(Particle& particle, float seconds, Vector3 pull) const;
    void RunEmission(float seconds);
    void EmitByRate(float seconds);
    void EmitBursts(double from, double to);
    void Spawn(float age);
    int Room() const;

    float SizeOf(const Particle& particle) const;
    float WorldUnit() const;
    Vector3 Pull() const;
    Matrix4 ParticlesToWorld() const;

    std::vector<Particle> particles;
    Geometry quads;
    double time = 0; // since Play
    float owed = 0;  // the part of a particle that the rate has yet to bring forth
    bool isEmitting = false;
    bool isPaused = false;
};

} // namespace vandrel
