// Tearing down a scene of many root objects, as a scene switch does: the time per root should stay
// the same from ten thousand roots to three hundred thousand.

#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

void BM_TeardownRoots(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::World world;
    world.makeCurrent();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) world.createObject("Root");
        state.ResumeTiming();
        world.destroyAllExceptSurvivors();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_TeardownRoots)->Arg(10000)->Arg(40000)->Arg(300000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
