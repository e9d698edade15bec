// Runs the benchmarks on one engine. Each removes what it has put into the scene.
#include "support/EngineTest.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const vandrel::test::RunningEngine engine;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
