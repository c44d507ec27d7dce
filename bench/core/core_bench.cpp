// Per-frame overhead of the engine next to a bare vector of virtual calls, and resuming waiting
// timed steps next to bare coroutine resumes. The engine figures leave out the cost of an empty
// frame (input, clocks, empty passes), which does not grow with the number of components.

#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/ratio_reporter.h"
#include "bench/core/bare_calls.h"
#include "engine/core/world.h"

namespace {

// ---- per-frame calls -------------------------------------------------------------------------

using bench::BareBase;
// As large as the engine component, so both loops walk the same amount of component data.
struct BareCounter : BareBase {
    int n = 0;
    char rest[160] = {};
    void update() override { benchmark::DoNotOptimize(++n); }
};

void BM_BareVirtualCalls(benchmark::State& state) {
    const int kCount = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<BareBase>> items;
    for (int i = 0; i < kCount; ++i) items.push_back(std::make_unique<BareCounter>());
    for (auto _ : state) {
        bench::callAll(items);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

struct Counter : engine::Behaviour {
    int n = 0;
    void update() override { benchmark::DoNotOptimize(++n); }
};
static_assert(sizeof(BareCounter) >= sizeof(Counter));

void BM_EngineEmptyFrame(benchmark::State& state) {
    engine::World world;
    world.makeCurrent();
    world.step(1.f / 60.f);
    for (auto _ : state) world.step(1.f / 60.f);
}

void BM_EngineFrame(benchmark::State& state) {
    const int kCount = static_cast<int>(state.range(0));
    engine::World world;
    world.makeCurrent();
    for (int i = 0; i < kCount; ++i) world.createObject("o").addComponent<Counter>();
    world.step(1.f / 60.f);
    for (auto _ : state) world.step(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * kCount);
}

// ---- timed steps -----------------------------------------------------------------------------

struct BareTask {
    struct promise_type {
        BareTask get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> h;
};

// Each bare coroutine counts into a host object of its own, as an engine step counts into its component.
struct BareHost {
    int n = 0;
    char rest[160] = {};
};

BareTask bareLoop(int& n) {
    for (;;) {
        co_await std::suspend_always{};
        benchmark::DoNotOptimize(++n);
    }
}

void BM_BareCoroutineResume(benchmark::State& state) {
    const int kCount = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<BareHost>> hosts;
    std::vector<std::coroutine_handle<>> handles;
    for (int i = 0; i < kCount; ++i) {
        hosts.push_back(std::make_unique<BareHost>());
        handles.push_back(bareLoop(hosts.back()->n).h);
    }
    for (auto _ : state) {
        for (auto h : handles) h.resume();
    }
    for (auto h : handles) h.destroy();
    state.SetItemsProcessed(state.iterations() * kCount);
}

struct Waiter : engine::Behaviour {
    int n = 0;
    engine::Step loop() {
        for (;;) {
            co_await engine::nextFrame();
            benchmark::DoNotOptimize(++n);
        }
    }
};

void BM_EngineStepResume(benchmark::State& state) {
    const int kCount = static_cast<int>(state.range(0));
    engine::World world;
    world.makeCurrent();
    for (int i = 0; i < kCount; ++i) {
        auto* w = world.createObject("host").addComponent<Waiter>();
        w->startStep(w->loop());
    }
    world.step(1.f / 60.f);
    for (auto _ : state) world.step(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * kCount);
}

}  // namespace

// Sizes from what fits the caches (100) to a large scene (10000): past the caches both sides become
// bound by memory, and the engine walks more of it per component.
BENCHMARK(BM_EngineEmptyFrame);
BENCHMARK(BM_BareVirtualCalls)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BareCoroutineResume)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_EngineStepResume)->Arg(100)->Arg(1000)->Arg(10000);

int main(int argc, char** argv) {
    std::vector<bench::RatioReporter::Pair> pairs;
    for (const char* n : {"100", "1000", "10000"}) {
        std::string arg = std::string("/") + n;
        pairs.push_back(
            {"BM_EngineFrame" + arg, "BM_BareVirtualCalls" + arg, 1.5, true, "BM_EngineEmptyFrame"});
        pairs.push_back(
            {"BM_EngineStepResume" + arg, "BM_BareCoroutineResume" + arg, 1.5, true, "BM_EngineEmptyFrame"});
    }
    return bench::runWithRatios(argc, argv, std::move(pairs));
}
