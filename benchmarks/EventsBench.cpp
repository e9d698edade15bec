// Raising an event on the main thread, against calling the same listeners straight from a vector.
#include "Ratio.h"
#include "engine/reflect/Event.h"

namespace vandrel {
namespace {

constexpr int kRaises = 10'000;

void RaiseOnTheMainThread(benchmark::State& state)
{
    const auto listeners = static_cast<int>(state.range(0));
    int64_t sum = 0;
    Event<int> event;
    std::vector<std::function<void(int)>> plain;
    for (int i = 0; i < listeners; ++i) {
        event.Add([&sum](int n) { sum += n; });
        plain.emplace_back([&sum](int n) { sum += n; });
    }

    MeasureAgainst(
        state,
        [&] {
            for (int i = 0; i < kRaises; ++i)
                event(i);
        },
        [&] {
            for (int i = 0; i < kRaises; ++i)
                for (const auto& listener : plain)
                    listener(i);
        });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(RaiseOnTheMainThread)->Arg(1)->Arg(4);

} // namespace
} // namespace vandrel
