/*
 * Simulates particles once per late update and turns them into camera-facing quads when drawn.
 * OnLateUpdate moves the living, removes the expired and only then emits, so that newcomers are
 * not moved twice; Spawn advances each by its own age instead. Emission covers the stretch of the
 * `time` clock that the frame spans, for the rate and the bursts alike. Particles are stored in
 * world or emitter space, and Spawn, Pull and ParticlesToWorld must agree on which.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

// Caps both the living particles and those that one frame can bring due.
constexpr int kMostParticles = 100'000;

float FactorOf(const AnimationCurve& curve, float share)
{
    return curve.IsEmpty() ? 1 : curve.Evaluate(share);
}

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type)
{
    type.ForBoth()
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("simulatesInWorld", &ParticleSystem::simulatesInWorld)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rate", &ParticleSystem::rate)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("color", &ParticleSystem::color)
        .Field("gravity", &ParticleSystem::gravity);
    type.ForFiles()
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("speedOverLife", &ParticleSystem::speedOverLife)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("colorOverLife", &ParticleSystem::colorOverLife);
    type.ForScripts()
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("isPaused", &ParticleSystem::IsPaused)
        .Property("particleCount", &ParticleSystem::ParticleCount)
        .Method("Play", &ParticleSystem::Play)
        .Method("Pause", &ParticleSystem::Pause)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
    TypeBuilder<Burst>().ForFiles().Field("time", &Burst::time).Field("count", &Burst::count);
}

ParticleSystem::ParticleSystem()
{
    SetSharedMaterial(Material::Shared(kDefaultEffectShader));
}

void ParticleSystem::Play()
{
    // Unpausing with particles alive changes nothing else, so if the emission was over they merely
    // live out their lives. Otherwise emission is switched on, and the clock restarts only if it
    // had been off; Play on a running system has no effect.
    const bool resumes = std::exchange(isPaused, false) && !particles.empty();
    if (resumes || std::exchange(isEmitting, true))
        return;
    time = 0;
    owed = 0;
}

void ParticleSystem::Stop()
{
    isEmitting = isPaused = false;
}

void ParticleSystem::Emit(int count)
{
    for (int left = std::min(count, Room()); left > 0; --left)
        Spawn(0);
}

// With the emitter in it, so that a system without particles can still come into view.
Bounds ParticleSystem::WorldBounds() const
{
    Vector3 min = simulatesInWorld ? GetTransform()->Position() : Vector3(), max = min;
    float largest = 0;
    for (const Particle& particle : particles) {
        min = glm::min(min, particle.position);
        max = glm::max(max, particle.position);
        largest = std::max(largest, std::abs(SizeOf(particle)));
    }
    Bounds bounds = Bounds::Between(min, max).Transformed(ParticlesToWorld());
    // A square reaches its side divided by the root of two from its centre, however it is turned:
    // size 2 reaches about 1.41. This is added after the transform because it is already in world
    // units.
    bounds.extents += largest * WorldUnit() * glm::one_over_root_two<float>();
    return bounds;
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (playOnEnable && !isPaused)
        Play();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::OnLateUpdate()
{
    const float seconds = Time::Delta();
    if (!IsPlaying() || seconds <= 0)
        return;
    const Vector3 pull = Pull();
    for (Particle& particle : particles)
        Move(particle, seconds, pull);
    // Those left have an age below their lifetime, as Spawn also ensures, so drawing gets shares
    // of life under 1 and never divides by zero.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting)
        RunEmission(seconds);
}

void ParticleSystem::Submit(DrawList& list, DrawItem item)
{
    const Matrix4 toWorld = ParticlesToWorld();
    const Transform& view = *list.GetCamera()->GetTransform();
    const Vector3 right = view.Right() * WorldUnit() / 2.f, up = view.Up() * WorldUnit() / 2.f;

    quads.Clear();
    for (const Particle& particle : particles) {
        const Vector3 centre = MultiplyPoint(toWorld, particle.position);
        const float turn = glm::radians(particle.rotation);
        const Vector2 axis = Vector2(std::cos(turn), std::sin(turn)) * SizeOf(particle);
        // Half the quad's sides, turned within the camera's plane. At 90 degrees x points along
        // the camera's up and y against its right.
        const Vector3 x = right * axis.x + up * axis.y, y = up * axis.x - right * axis.y;
        const Color32 tint = ToColor32(color * colorOverLife.Evaluate(particle.age / particle.lifetime));
        quads.AddQuad({.position = centre - x - y, .color = tint, .uv0 = {0, 0}},
                      {.position = centre - x + y, .color = tint, .uv0 = {0, 1}},
                      {.position = centre + x + y, .color = tint, .uv0 = {1, 1}},
                      {.position = centre + x - y, .color = tint, .uv0 = {1, 0}});
    }
    item.geometry = &quads;
    // The vertices are in world space already.
    item.toWorld = Matrix4(1);

    // By the emitter, so that the order among its neighbours does not flicker as the particles drift.
    item.depth = list.DepthOf(GetTransform()->Position());
    AddWithMaterials(list, item);
}

void ParticleSystem::Move(Particle& particle, float seconds, Vector3 pull) const
{
    particle.age += seconds;
    particle.velocity += pull * seconds;
    // The curve scales the step and not the stored velocity; otherwise its factor would compound
    // from frame to frame.
    particle.position += particle.velocity * (seconds * FactorOf(speedOverLife, particle.age / particle.lifetime));
    particle.rotation += particle.spin * seconds;
}

void ParticleSystem::RunEmission(float seconds)
{
    // Time within the start delay does not count: with a delay of 2, a frame from 1.9 to 2.2 emits
    // for the stretch from 0 to 0.2.
    const double from = std::max(time - startDelay, 0.0);
    time += seconds;
    double to = time - startDelay;
    if (!(to > 0))
        return;
    // The last frame is cut off at the duration. If `loop` is switched off later than that, `to`
    // falls below `from` and nothing more is emitted.
    if (!loop && !(to < duration)) {
        to = duration;
        isEmitting = false;
    }
    if (emissionEnabled) {
        EmitByRate(static_cast<float>(to - from));
        EmitBursts(from, to);
    }
}

// Each is born as old as it would be had it come on time, so that long frames make no clumps.
void ParticleSystem::EmitByRate(float seconds)
{
    if (!(rate > 0 && seconds > 0))
        return;
    // With a rate of 10, 0.2 owed and a frame of 0.25 seconds, 2.7 are due: two are born, aged
    // 0.17 and 0.07 seconds, and 0.7 stays owed. When room is short, the oldest are left out.
    const float due = std::min<float>(owed + rate * seconds, kMostParticles);
    owed = due - std::floor(due);
    for (int younger = std::min(ToInt(due), Room()) - 1; younger >= 0; --younger)
        Spawn((owed + younger) / rate);
}

void ParticleSystem::EmitBursts(double from, double to)
{
    for (const Burst& burst : bursts) {
        // Counts the cycles to the first occurrence at or after `from`. For a burst at 1 in cycles
        // of 5, a frame from 5.9 to 6.1 gives 1 cycle and a next burst at 6, which fires.
        const double cycles = loop && duration > 0 ? std::max(std::ceil((from - burst.time) / duration), 0.0) : 0;
        const double next = burst.time + cycles * duration;
        // The end is left to the next frame, so a burst on the border fires once. Emission that
        // has just ended has no next frame, so there the end counts too.
        if (next >= from && (next < to || (next == to && !isEmitting)))
            Emit(burst.count);
    }
}

void ParticleSystem::Spawn(float age)
{
    const EmitterShape::Birth birth = shape.Draw();
    Particle particle{birth.position, birth.direction * speed.Draw(), 0, lifetime.Draw(), size.Draw(), rotation.Draw(),
                      spin.Draw()};
    // Skips a particle that would already be dead, and any with a lifetime of 0 or less.
    if (!(age < particle.lifetime))
        return;
    // Converted before Move, because Pull is in world units for such particles.
    if (simulatesInWorld) {
        const Matrix4& toWorld = GetTransform()->LocalToWorld();
        particle.position = MultiplyPoint(toWorld, particle.position);
        particle.velocity = MultiplyVector(toWorld, particle.velocity);
    }
    Move(particle, age, Pull());
    particles.push_back(particle);
}

int ParticleSystem::Room() const
{
    // Negative once maxParticles is set below the number alive; the emitting loops then do not
    // run.
    return std::clamp(maxParticles, 0, kMostParticles) - ParticleCount();
}

float ParticleSystem::SizeOf(const Particle& particle) const
{
    return particle.size * FactorOf(sizeOverLife, particle.age / particle.lifetime);
}

float ParticleSystem::WorldUnit() const
{
    // The scale along x stands for all axes. At a scale of 0.01, a particle of size 50 is 0.5
    // world units wide.
    return std::abs(GetTransform()->WorldScale().x);
}

Vector3 ParticleSystem::Pull() const
{
    // Local particles get their scale later, from ParticlesToWorld; scaling gravity here as well
    // would count it twice.
    return simulatesInWorld ? gravity * WorldUnit() : gravity;
}

Matrix4 ParticleSystem::ParticlesToWorld() const
{
    return simulatesInWorld ? Matrix4(1) : GetTransform()->LocalToWorld();
}

} // namespace vandrel
