#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

// What a city's objects do: a per-frame call, a repeating scheduled call and a routine each.
struct BusyComponent : Component {
    int ticks = 0;
    void OnCreate() override {
        ScheduleRepeating(0.5f, 0.5f, [this] { ++ticks; });
        StartRoutine(Wait());
    }
    void OnFrame() override { ++ticks; }
    Routine Wait() {
        for (;;) co_await WaitSeconds(1.0f);
    }
};

// Builds `count` busy objects in a scene (under one root with a few components of its own, or
// each at the root), plays a frame and unloads the scene: each object costs the same however
// many there are.
void BuildAndTearDown(benchmark::State& state, bool underOneRoot) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Engine engine;
        engine.sceneRegistry().Register(1, "busy", [&](Scene& scene) {
            SceneObject* root = nullptr;
            if (underOneRoot) {
                root = &scene.CreateObject("root");
                for (int i = 0; i < 4; ++i) root->AddComponent<BusyComponent>();
            }
            for (int i = 0; i < count; ++i) {
                scene.CreateObject("busy", root).AddComponent<BusyComponent>();
            }
        });
        engine.BuildScene(1);
        engine.Step(0.02f);
        engine.UnloadScene(*engine.scenes().back());
        benchmark::DoNotOptimize(engine.scheduler().activeCallCount());
    }
    state.counters["us_per_object"] = benchmark::Counter(
        static_cast<double>(count) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void BM_BuildAndTearDownAtTheRoot(benchmark::State& state) {
    BuildAndTearDown(state, false);
}
void BM_BuildAndTearDownUnderOneRoot(benchmark::State& state) {
    BuildAndTearDown(state, true);
}
BENCHMARK(BM_BuildAndTearDownAtTheRoot)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndTearDownUnderOneRoot)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Busy objects under one parent destroyed one by one within a frame, the others playing on.
void BM_DestroyChildrenOneByOne(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine = std::make_unique<Engine>();
        Scene& scene = engine->CreateScene("busy");
        SceneObject& parent = scene.CreateObject("parent");
        std::vector<SceneObject*> children;
        for (int i = 0; i < count; ++i) {
            SceneObject& child = scene.CreateObject("busy", &parent);
            child.AddComponent<BusyComponent>();
            children.push_back(&child);
        }
        engine->Step(0.02f);
        state.ResumeTiming();
        // Every other one, so that each leaves from the middle of its siblings.
        for (int i = 0; i < count; i += 2) engine->Destroy(*children[static_cast<std::size_t>(i)]);
        engine->Step(0.02f);
    }
    state.counters["us_per_destroy"] = benchmark::Counter(
        static_cast<double>(count / 2) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroyChildrenOneByOne)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ma

BENCHMARK_MAIN();
