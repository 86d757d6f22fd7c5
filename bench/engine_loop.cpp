#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ma {
namespace {

// A component with no per-frame work: it costs nothing per frame.
struct IdleComponent : Component {};

// A component with a per-frame call that does a trivial amount of work.
struct TickingComponent : Component {
    int ticks = 0;
    void OnFrame() override { ++ticks; }
};

struct RoutineComponent : Component {
    int steps = 0;
    Routine Loop() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    Routine Timed() {
        for (;;) {
            ++steps;
            co_await WaitSeconds(0.1f);
        }
    }
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.CreateScene("bench");
    for (int i = 0; i < state.range(0); ++i)
        scene.CreateObject("idle").AddComponent<IdleComponent>();
    engine.Step(0.02f);
    for (auto _ : state) engine.Step(0.02f);
    state.SetLabel(std::to_string(state.range(0)) + " idle components");
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000);

void BM_FrameWithTickingComponents(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.CreateScene("bench");
    for (int i = 0; i < state.range(0); ++i)
        scene.CreateObject("tick").AddComponent<TickingComponent>();
    engine.Step(0.02f);
    for (auto _ : state) engine.Step(0.02f);
}
BENCHMARK(BM_FrameWithTickingComponents)->Arg(10000);

void BM_FrameWithRunningRoutines(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.CreateScene("bench");
    for (int i = 0; i < state.range(0); ++i) {
        auto& c = scene.CreateObject("routine").AddComponent<RoutineComponent>();
        c.StartRoutine(i % 2 == 0 ? c.Loop() : c.Timed());
    }
    engine.Step(0.02f);
    for (auto _ : state) engine.Step(0.02f);
}
BENCHMARK(BM_FrameWithRunningRoutines)->Arg(1000);

// Repeating calls falling due once per frame, each on its own component.
void BM_FrameWithRepeatingCalls(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.CreateScene("bench");
    int runs = 0;
    for (int i = 0; i < state.range(0); ++i) {
        scene.CreateObject("repeating")
            .AddComponent<IdleComponent>()
            .ScheduleRepeating(0.0f, 0.02f, [&runs] { ++runs; });
    }
    engine.Step(0.02f);
    for (auto _ : state) engine.Step(0.02f);
    benchmark::DoNotOptimize(runs);
    state.SetLabel(std::to_string(state.range(0)) + " repeating calls");
}
BENCHMARK(BM_FrameWithRepeatingCalls)->Arg(1000);

// The game's mix in one frame: routines waiting on frames and on time, and tweens moving
// transforms, each on its own object.
void BM_FrameWithRoutinesAndTweens(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.CreateScene("bench");
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& o = scene.CreateObject("busy");
        auto& c = o.AddComponent<RoutineComponent>();
        c.StartRoutine(i % 2 == 0 ? c.Loop() : c.Timed());
        TweenLocalPosition(o.transform(), {10, 0, 10}, 2.0f).SetLoops(-1, LoopType::Yoyo);
    }
    engine.Step(0.02f);
    for (auto _ : state) engine.Step(0.02f);
    state.SetLabel(std::to_string(state.range(0)) + " routines and " +
                   std::to_string(state.range(0)) + " tweens");
}
BENCHMARK(BM_FrameWithRoutinesAndTweens)->Arg(1000);

// A press and a release over a small interface (a canvas of 20 buttons) in a scene of many
// other objects: only what lies under canvases is looked at, so the cost stays that of the
// interface.
void BM_PressAndReleaseAmongManyObjects(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.CreateScene("bench");
    for (int i = 0; i < state.range(0); ++i) {
        scene.CreateObject("prop").AddComponent<IdleComponent>();
    }
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    for (int i = 0; i < 20; ++i) {
        SceneObject& button = scene.CreateObject("button", &canvas);
        auto& rect = button.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({static_cast<float>(i) * 50.0f, 0});
        rect.SetSizeDelta({40, 40});
        button.AddComponent<Image>();
    }
    engine.Step(0.02f);
    for (auto _ : state) {
        engine.input().SetPointer({120, 20}, true);
        engine.Step(0.02f);
        engine.input().SetPointer({120, 20}, false);
        engine.Step(0.02f);
    }
    state.SetLabel(std::to_string(state.range(0)) + " objects besides the interface");
}
BENCHMARK(BM_PressAndReleaseAmongManyObjects)->Arg(100)->Arg(10000)->Arg(100000);

}  // namespace
}  // namespace ma

BENCHMARK_MAIN();
