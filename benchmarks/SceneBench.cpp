/*
 * Measures what scene objects cost the frame loop: updating 10,000 components, with or without
 * 100,000 idle ones beside them, and making and destroying objects in bulk. Populate builds the
 * trees for the first, and CreateAndDestroy is both sides of the second.
 */
#include "Ratio.h"
#include "engine/base/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

constexpr int kUpdating = 10'000;
constexpr double kFrame = 1.0 / 60;

struct Counter : Component {
    // Virtual like OnUpdate, so that the plain loop pays for the same kind of call.
    virtual void Count() { ++count; }
    void OnUpdate() override { ++count; }

    int count = 0;
};

struct Idle : Component {};

template <class T>
Ref<SceneObject> Populate(int count)
{
    const Ref<SceneObject> root = SceneObject::New();
    for (int i = 0; i < count; ++i)
        SceneObject::New("", root->GetTransform())->AddComponent<T>();
    // Two frames pass so that the first steps of new components are over before timing.
    FrameLoop::Step(kFrame);
    FrameLoop::Step(kFrame);
    return root;
}

// A whole frame against a plain loop of virtual calls; the argument adds components without callbacks.
void FrameOfUpdatingComponents(benchmark::State& state)
{
    const Ref<SceneObject> busy = Populate<Counter>(kUpdating), idle = Populate<Idle>(static_cast<int>(state.range(0)));
    std::vector<Counter*> counters;
    for (const Ref<Counter>& counter : busy->GetComponentsInChildren<Counter>())
        counters.push_back(counter.Get());
    // Hiding the pointer's value from the optimizer keeps the plain loop from being inlined into
    // bare additions.
    void (Counter::*count)() = &Counter::Count;
    benchmark::DoNotOptimize(count);

    const auto plainLoop = [&] {
        for (Counter* counter : counters)
            (counter->*count)();
    };
    MeasureAgainst(
        state, [] { FrameLoop::Step(kFrame); }, plainLoop);
    DestroyNow(busy);
    DestroyNow(idle);
}
BENCHMARK(FrameOfUpdatingComponents)->Arg(0)->Arg(100'000);

void CreateAndDestroy(int count)
{
    for (int i = 0; i < count; ++i)
        Destroy(SceneObject::New());
    FrameLoop::Step(kFrame);
}

void TenTimesTheObjects(benchmark::State& state)
{
    // A ratio near 10 means that the cost for each object stays the same as their number grows.
    MeasureAgainst(
        state, [] { CreateAndDestroy(100'000); }, [] { CreateAndDestroy(10'000); });
}
BENCHMARK(TenTimesTheObjects)->Iterations(10);

} // namespace
} // namespace vandrel
