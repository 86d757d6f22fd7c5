// A whole match of the largest location (the most props among the shipped scene list's
// locations), played as the program plays it: the location built with the shipped builders and
// every bot its layout names, the autopilot on the pointer, the offers declined, at full speed
// from the first frame to the end of the match.
//
// Reported: the props, the match's game seconds, the multiple of real time (game seconds per
// second of the whole play, the autopilot's and the offer player's work included), and the 50th
// and 99th percentile and the longest engine frame while the match ran.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneRegistry.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/PlaySession.h"
#include "scenes/PublisherServicesBuilder.h"

namespace ma {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_WholeMatchOfTheLargestLocation(benchmark::State& state) {
    for (auto _ : state) {
        EngineSettings settings;
        settings.randomSeed = 20261225;
        auto engine = std::make_unique<Engine>(settings);
        engine->log().SetConsole(false);
        const auto content = RegisterGameScenesWithContent(*engine, MA_CONTENT_DIR);
        if (!content) {
            state.SkipWithError("the shipped content does not load");
            return;
        }
        int largest = -1;
        std::size_t props = 0;
        for (const auto& [index, entry] : engine->sceneRegistry().entries()) {
            const auto layout = content->locations.find(entry.name);
            if (layout == content->locations.end()) continue;
            if (largest < 0 || layout->second.props.size() > props) {
                largest = index;
                props = layout->second.props.size();
            }
        }
        BuildLocalPublisherServices(*engine, content->services, {});

        std::vector<double> frames;
        frames.reserve(20000);
        Clock::time_point frameStart;
        MatchPlay play;
        play.location = largest;
        play.pacing.beforeFrame = [&] { frameStart = Clock::now(); };
        play.pacing.progress = [&](const MatchProgress&) {
            frames.push_back(Seconds(Clock::now() - frameStart));
        };
        const auto start = Clock::now();
        const PlaySummary match = PlayMatch(*engine, *content, play);
        const double total = Seconds(Clock::now() - start);
        state.SetIterationTime(total);
        if (!match.matchEnded || frames.empty()) {
            state.SkipWithError("the match did not end");
            return;
        }

        std::sort(frames.begin(), frames.end());
        const auto percentile = [&](double p) {
            return frames[static_cast<std::size_t>(p * static_cast<double>(frames.size() - 1))] *
                   1e6;
        };
        state.SetLabel(match.location);
        state.counters["props"] = static_cast<double>(props);
        state.counters["bots"] = static_cast<double>(match.bots.size());
        state.counters["match_s"] = match.gameSeconds;
        state.counters["realtime_x"] = match.gameSeconds / total;
        state.counters["p50_us"] = percentile(0.50);
        state.counters["p99_us"] = percentile(0.99);
        state.counters["max_us"] = frames.back() * 1e6;
    }
}

BENCHMARK(BM_WholeMatchOfTheLargestLocation)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ma

BENCHMARK_MAIN();
