// A benchmark reports its time as a ratio to a plain baseline of the same run, which holds on a loaded machine too.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace vandrel {

// Runs the two in turns. Each call should take a few microseconds at least: loop inside it otherwise.
template <class Subject, class Baseline>
void MeasureAgainst(benchmark::State& state, Subject&& subject, Baseline&& baseline)
{
    const auto secondsOf = [](auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };

    double subjectSeconds = 0, baselineSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        baselineSeconds += secondsOf(baseline);
        state.ResumeTiming();
        subjectSeconds += secondsOf(subject);
    }
    state.counters["ratio"] = subjectSeconds / baselineSeconds;
}

} // namespace vandrel
