// Frames with running particles, and the replaying of an effect.
#include "Allocations.h"
#include "Ratio.h"
#include "engine/base/FrameLoop.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "presentation/effects/animators/NcSpriteAnimation.h"
#include "presentation/effects/clipping/UIEffectSort.h"
#include "presentation/effects/motion/EffectObjectGenerator.h"

namespace vandrel {
namespace {

// Steps the engine by a fixed sixtieth of a second, so 120 frames are two seconds of effect time
// however long they really take.
void RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        FrameLoop::Step(1.0 / 60);
}

// Keeps that many particles alive.
Ref<ParticleSystem> AddFountain(const Ref<SceneObject>& parent, int particles)
{
    const auto system = SceneObject::New("Fountain", parent->GetTransform())->AddComponent<ParticleSystem>();
    system->GetTransform()->SetLocalPosition(kForward * 10.f);
    system->maxParticles = particles;
    // A tenth above the cap, 11,000 for 10,000 particles, which leaves a margin for keeping the
    // system full.
    system->rate = 1.1f * particles;
    system->sizeOverLife.keys = {{0, 1}, {1, 0}};
    system->colorOverLife.stops = {{0, Color::White()}, {1, Color::Clear()}};
    return system;
}

double AllocationsPerFrame()
{
    constexpr int kFrames = 100;
    const size_t before = AllocationCount();
    RunFrames(kFrames);
    // Divided as a double, so that a single allocation in the 100 frames still shows, as 0.01.
    return static_cast<double>(AllocationCount() - before) / kFrames;
}

// Against 1,000. Allocations are those beyond a frame that draws one particle standing still.
void EffectsTenThousandParticles(benchmark::State& state)
{
    const Ref<SceneObject> stage = SceneObject::New();
    const Ref<Camera> camera = stage->AddComponent<Camera>();
    const Ref<ParticleSystem> many = AddFountain(stage, 10'000), few = AddFountain(stage, 1'000);
    // Plays one system on layer 0 and pauses the other on layer 1, so that a frame pays for one of
    // them at a time.
    const auto runOnly = [&](ParticleSystem& shown, ParticleSystem& hidden, int frames) {
        shown.Play();
        shown.GetSceneObject()->SetLayer(0);
        hidden.Pause();
        hidden.GetSceneObject()->SetLayer(1);
        RunFrames(frames);
    };
    // The mask has bit 0 alone, so the camera draws layer 0 and leaves out the layer where runOnly
    // puts the hidden system.
    camera->cullingMask = 1;
    runOnly(*few, *many, 120);
    // Both systems get 120 frames to fill up before timing. The large one goes last, so the draw
    // calls and allocations read next are taken while it is shown.
    runOnly(*many, *few, 120);
    state.counters["drawCalls"] = Rendering::DrawCalls();
    const double running = AllocationsPerFrame();

    MeasureAgainst(
        state, [&] { runOnly(*many, *few, 10); }, [&] { runOnly(*few, *many, 10); });

    few->Clear();
    few->Emit(1);
    few->Pause();
    state.counters["allocations"] = running - AllocationsPerFrame();
    DestroyNow(stage);
}

// Against making the effect anew. Every engine object, a material too, takes the next instance id.
void EffectsHideAndShow(benchmark::State& state)
{
    const Ref<SceneObject> spark = SceneObject::NewAsleep("Spark");
    spark->AddComponent<ParticleSystem>();
    spark->AddComponent<NcSpriteAnimation>();
    spark->AddComponent<UIEffectSort>();
    const Ref<SceneObject> original = SceneObject::NewAsleep("Effect");
    const auto generator = original->AddComponent<EffectObjectGenerator>();
    generator->createThis = {spark};
    generator->overThisTime = 0;

    const Ref<SceneObject> effect = Instantiate(original);
    const auto replay = [&] {
        effect->SetActive(true);
        // The count comes from the template's generator, so replaying and making anew step the
        // same number of frames.
        RunFrames(generator->thisManyTimes);
        effect->SetActive(false);
    };
    // One showing before the first id is read keeps whatever the copy makes only once out of the
    // count.
    replay();
    const int idBefore = MakeRef<Object>()->InstanceId();
    for (int i = 0; i < 1000; ++i)
        replay();
    // Reading an id takes one itself. If idBefore is 50 and the replays make nothing, the new
    // probe gets 51, and 51 - 50 - 1 gives 0.
    state.counters["objectsMade"] = MakeRef<Object>()->InstanceId() - idBefore - 1;

    MeasureAgainst(state, replay, [&] {
        const Ref<SceneObject> fresh = Instantiate(original);
        RunFrames(generator->thisManyTimes);
        DestroyNow(fresh);
    });
    DestroyNow(effect);
}

BENCHMARK(EffectsTenThousandParticles);
BENCHMARK(EffectsHideAndShow);

} // namespace

} // namespace vandrel
