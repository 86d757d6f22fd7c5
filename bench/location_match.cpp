// Whole matches of the shipped locations at full speed, built as the game builds them (the
// location builder with every bot of its layout), the player's finger on the autopilot and the
// offers declined as a player who skips them would.
//
// BM_LocationMatch/<build index>: one whole match, from the scene's build to the end of the
// match (the level end), capped at the match's length plus a minute. Reported: the build time,
// the 50th and 99th percentile and the longest frame, the real-time factor (game seconds per
// second of frame time, one core) and the frames played. Only the engine's frames are timed, in
// the thread's processor time (so that other work on the machine does not count; the factor in
// wall-clock time is reported beside it); the autopilot and the offer player set the input
// between them.
//
// BM_LocationBuild/<build index>: building the location's scene.
//
// BM_ContentLoad: reading and checking every content file, every location's layout included.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "foundations/GameEvent.h"
#include "foundations/IntValue.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/physics/Physics.h"
#include "scenes/Autopilot.h"
#include "scenes/ContentLoader.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/OfferPlayer.h"
#include "scenes/SceneList.h"
#include "scenes/WiringTable.h"

namespace ma {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 0.02f;
// Past the match's own length: the start countdown, the pause and the offers at the end.
constexpr float kSlackSeconds = 60.0f;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// This thread's processor time: on a busy machine a frame's own cost, without the waits.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

const LocationLayout* LayoutOf(const GameContent& content, int buildIndex) {
    const auto scenes = LoadSceneList(DefaultSceneListFile(), *std::make_unique<Log>());
    if (!scenes) return nullptr;
    for (const SceneEntry& scene : *scenes) {
        if (scene.buildIndex == buildIndex && content.locations.count(scene.name)) {
            return &content.locations.at(scene.name);
        }
    }
    return nullptr;
}

void BM_LocationMatch(benchmark::State& state) {
    const int buildIndex = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto engine = std::make_unique<Engine>();
        engine->log().SetConsole(false);
        const auto content = RegisterGameScenesWithContent(*engine, MA_CONTENT_DIR);
        const LocationLayout* layout = content ? LayoutOf(*content, buildIndex) : nullptr;
        if (!layout) {
            state.SkipWithError("the shipped content did not load, or has no such location");
            return;
        }
        const MatchTimers timers = TimersOf(*layout, content->match);
        const float cap =
            static_cast<float>(timers.countdown->Value() + timers.match->Value()) + kSlackSeconds;

        const auto buildStart = Clock::now();
        Scene& scene = engine->BuildScene(buildIndex);
        const double build = Seconds(Clock::now() - buildStart);
        ListenerScope session;
        bool ended = false;
        ListenerOn(scene, *content->match.channels.levelEnd).Wire([&] { ended = true; }, &session);

        Autopilot autopilot(*engine);
        OfferPlayer offers(*engine, OfferChoice::Skip);
        const int maxFrames = static_cast<int>(cap / kFrameSeconds);
        std::vector<double> times;
        times.reserve(static_cast<std::size_t>(maxFrames));
        double total = 0.0;
        double wall = 0.0;
        // The most bodies awake after a frame, and how many were when the longest frame ended.
        std::size_t mostAwake = 0;
        std::size_t awakeAtLongest = 0;
        double longest = 0.0;
        for (int i = 0; i < maxFrames && !ended; ++i) {
            autopilot.BeforeFrame(kFrameSeconds);
            offers.BeforeFrame();
            const auto w0 = Clock::now();
            const double t0 = ThreadSeconds();
            engine->Step(kFrameSeconds);
            const double t = ThreadSeconds() - t0;
            wall += Seconds(Clock::now() - w0);
            times.push_back(t);
            total += t;
            const std::size_t awake = engine->physics().world().awakeBodyCount();
            mostAwake = std::max(mostAwake, awake);
            if (t > longest) longest = t, awakeAtLongest = awake;
        }
        state.SetIterationTime(total);

        std::sort(times.begin(), times.end());
        const auto percentile = [&](double p) {
            const auto at = static_cast<std::size_t>(p * static_cast<double>(times.size() - 1));
            return times[at] * 1e6;
        };
        state.counters["props"] = static_cast<double>(layout->props.size());
        state.counters["bots"] = static_cast<double>(layout->bots.bots.size());
        state.counters["build_ms"] = build * 1e3;
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["ended"] = ended ? 1.0 : 0.0;
        state.counters["p50_us"] = percentile(0.50);
        state.counters["p99_us"] = percentile(0.99);
        state.counters["max_us"] = times.back() * 1e6;
        state.counters["awake_max"] = static_cast<double>(mostAwake);
        state.counters["awake_at_max"] = static_cast<double>(awakeAtLongest);
        const double played = static_cast<double>(times.size()) * kFrameSeconds;
        state.counters["realtime_x"] = played / total;
        state.counters["wall_realtime_x"] = played / wall;
    }
}

// The City, Harbor, Riverside and Capital (the largest).
BENCHMARK(BM_LocationMatch)
    ->DenseRange(1, 4)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Building a location's scene from loaded content: every object, component and collider of its
// layout, to the creation and enabled calls (the first frame not included).
void BM_LocationBuild(benchmark::State& state) {
    const int buildIndex = static_cast<int>(state.range(0));
    Engine engine;
    engine.log().SetConsole(false);
    const auto content = RegisterGameScenesWithContent(engine, MA_CONTENT_DIR);
    const LocationLayout* layout = content ? LayoutOf(*content, buildIndex) : nullptr;
    if (!layout) {
        state.SkipWithError("the shipped content did not load, or has no such location");
        return;
    }
    for (auto _ : state) {
        Scene& scene = engine.BuildScene(buildIndex);
        state.PauseTiming();
        engine.UnloadScene(scene);
        engine.Step(kFrameSeconds);
        state.ResumeTiming();
    }
    state.counters["props"] = static_cast<double>(layout->props.size());
}
BENCHMARK(BM_LocationBuild)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_ContentLoad(benchmark::State& state) {
    Engine engine;
    engine.log().SetConsole(false);
    const auto scenes = LoadSceneList(DefaultSceneListFile(), engine.log());
    if (!scenes) {
        state.SkipWithError("the shipped scene list did not load");
        return;
    }
    for (auto _ : state) {
        Engine fresh;
        fresh.log().SetConsole(false);
        benchmark::DoNotOptimize(LoadGameContent(fresh, MA_CONTENT_DIR, *scenes));
    }
}
BENCHMARK(BM_ContentLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ma

BENCHMARK_MAIN();
