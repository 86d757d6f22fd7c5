#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/TweenEngine.h"

namespace {

// Makes `count` float tweens that stay running for the whole benchmark.
void Fill(ma::TweenEngine& engine, std::vector<float>& values, int count, bool looping) {
    values.assign(static_cast<std::size_t>(count), 0.0f);
    for (float& value : values) {
        ma::TweenHandle tween =
            engine.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f,
                      looping ? 1.0f : 1e6f);
        if (looping) tween.SetLoops(-1, ma::LoopType::Yoyo);
    }
}

// One frame's Update over N running float tweens of one long loop: the common case.
void BM_UpdateFloatTweens(benchmark::State& state) {
    ma::TweenEngine engine;
    std::vector<float> values;
    Fill(engine, values, static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        engine.Update(16'667, 16'667);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(1'000)->Arg(10'000);

// The same with endless yoyo loops of one second, which cost a loop division per step.
void BM_UpdateLoopingFloatTweens(benchmark::State& state) {
    ma::TweenEngine engine;
    std::vector<float> values;
    Fill(engine, values, static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        engine.Update(16'667, 16'667);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateLoopingFloatTweens)->Arg(1'000)->Arg(10'000);

// The same with a callback on every tween, to show what a callback adds.
void BM_UpdateFloatTweensWithCallbacks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ma::TweenEngine engine;
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    int updates = 0;
    for (float& value : values) {
        engine.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetLoops(-1, ma::LoopType::Yoyo)
            .OnUpdate([&updates] { ++updates; });
    }
    for (auto _ : state) {
        engine.Update(16'667, 16'667);
        benchmark::DoNotOptimize(updates);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateFloatTweensWithCallbacks)->Arg(1'000)->Arg(10'000);

}  // namespace

BENCHMARK_MAIN();
