// The frame cost of a whole match against the size of the city. Today's City location is tiled
// side by side (the same props at the same density) to about 120, 500, 5,000 and 50,000 props and
// built with the shipped builders: the location with its player, and nine more monsters from the
// monster builder. Ten monsters then roam the city for 60 s of play after the countdown, each
// heading for seeded waypoints: the player steered by a held finger as a player would, the others
// through their movers' direction.
//
// Reported per size: the build time (and per prop), the first frame, the frame in which the
// finger goes down, the 50th and 99th percentile and the longest frame of the match, the
// real-time factor (game seconds per second of frame time) and the teardown time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "monster/MonsterController.h"
#include "monster/MonsterMove.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Screen.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/LocationScene.h"
#include "scenes/MonsterBuilder.h"

namespace ma {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 0.02f;
constexpr int kMonsters = 10;
constexpr float kCountdownSeconds = 3.2f;
constexpr float kMatchSeconds = 60.0f;
constexpr int kTiledBuildIndex = 90;
// How far the finger is held from where it went down: well past the dead zone.
constexpr float kFingerReach = 120.0f;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The location copied nx × nz times, tile beside tile, centred on the original.
LocationLayout Tiled(const LocationLayout& city, int nx, int nz) {
    const float width = city.map.maxX - city.map.minX;
    const float depth = city.map.maxZ - city.map.minZ;
    LocationLayout tiled;
    tiled.spawns = city.spawns;
    tiled.map = city.map;
    for (int ix = 0; ix < nx; ++ix) {
        for (int iz = 0; iz < nz; ++iz) {
            const Vector3 offset{(static_cast<float>(ix) - static_cast<float>(nx / 2)) * width,
                                 0.0f,
                                 (static_cast<float>(iz) - static_cast<float>(nz / 2)) * depth};
            for (PropPlacement p : city.props) {
                p.position += offset;
                tiled.props.push_back(p);
            }
            tiled.map.minX = std::min(tiled.map.minX, city.map.minX + offset.x);
            tiled.map.maxX = std::max(tiled.map.maxX, city.map.maxX + offset.x);
            tiled.map.minZ = std::min(tiled.map.minZ, city.map.minZ + offset.z);
            tiled.map.maxZ = std::max(tiled.map.maxZ, city.map.maxZ + offset.z);
        }
    }
    return tiled;
}

// A seeded walk from waypoint to waypoint inside the map.
class Walk {
public:
    Walk(const MapRect& map, std::uint32_t seed)
        : random_(seed),
          x_(map.minX + 2.0f, map.maxX - 2.0f),
          z_(map.minZ + 2.0f, map.maxZ - 2.0f) {
        Pick();
    }
    Vector3 start() { return {x_(random_), 1.0f, z_(random_)}; }
    // The direction from `at` toward the waypoint, a new one once it is reached.
    Vector3 DirectionFrom(Vector3 at) {
        Vector3 to = target_ - at;
        to.y = 0.0f;
        if (to.magnitude() < 3.0f) {
            Pick();
            to = target_ - at;
            to.y = 0.0f;
        }
        return to.normalized();
    }

private:
    void Pick() { target_ = {x_(random_), 1.0f, z_(random_)}; }
    std::mt19937 random_;
    std::uniform_real_distribution<float> x_;
    std::uniform_real_distribution<float> z_;
    Vector3 target_;
};

struct Roamer {
    MonsterMove* mover = nullptr;
    Walk walk;
};

void BM_CityMatch(benchmark::State& state) {
    const int nx = static_cast<int>(state.range(0));
    const int nz = static_cast<int>(state.range(1));
    for (auto _ : state) {
        auto engine = std::make_unique<Engine>();
        engine->log().SetConsole(false);
        const auto content = RegisterGameScenesWithContent(*engine, MA_CONTENT_DIR);
        if (!content) {
            state.SkipWithError("the shipped content did not load");
            return;
        }
        const LocationLayout layout = Tiled(content->locations.at("City"), nx, nz);
        std::vector<Roamer> bots;
        engine->sceneRegistry().Register(kTiledBuildIndex, "City", [&](Scene& scene) {
            BuildLocationScene(scene, *content, layout);
            for (int i = 1; i < kMonsters; ++i) {
                Walk walk(layout.map, 100u + static_cast<std::uint32_t>(i));
                MonsterSetup setup = MonsterSetupFrom(*content, layout.map);
                setup.name = "bot " + std::to_string(i);
                setup.nickname = setup.name;
                setup.position = walk.start();
                bots.push_back({BuildMonster(scene, setup).mover, std::move(walk)});
            }
        });

        const auto buildStart = Clock::now();
        engine->BuildScene(kTiledBuildIndex);
        const auto buildEnd = Clock::now();
        engine->Step(kFrameSeconds);
        const auto firstEnd = Clock::now();

        MonsterMove* player = nullptr;
        for (MonsterMove* mover : engine->FindComponents<MonsterMove>()) {
            if (mover->transform().parent()) player = mover;
        }
        Walk playerWalk(layout.map, 7u);
        const Vector2 fingerDown{engine->screen().width() * 0.5f, engine->screen().height() * 0.3f};

        auto steer = [&] {
            for (Roamer& bot : bots) {
                bot.mover->MovementDirection =
                    bot.walk.DirectionFrom(bot.mover->transform().position());
            }
            if (player) {
                const Vector3 d = playerWalk.DirectionFrom(player->transform().position());
                engine->input().MovePointer(fingerDown + Vector2{d.x, d.z} * kFingerReach);
            }
        };
        for (int i = 0; i < static_cast<int>(kCountdownSeconds / kFrameSeconds); ++i) {
            engine->Step(kFrameSeconds);
        }
        engine->input().Press(fingerDown);
        const auto pressStart = Clock::now();
        engine->Step(kFrameSeconds);
        const double pressFrame = Seconds(Clock::now() - pressStart);

        const int frames = static_cast<int>(kMatchSeconds / kFrameSeconds + 0.5f);
        std::vector<double> times;
        times.reserve(static_cast<std::size_t>(frames));
        double total = 0.0;
        for (int i = 0; i < frames; ++i) {
            steer();
            const auto t0 = Clock::now();
            engine->Step(kFrameSeconds);
            const double t = Seconds(Clock::now() - t0);
            times.push_back(t);
            total += t;
        }
        float points = 0.0f;
        for (MonsterPointsCounter* counter : engine->FindComponents<MonsterPointsCounter>()) {
            points += counter->PointsAmount();
        }

        const auto teardownStart = Clock::now();
        engine.reset();
        const double teardown = Seconds(Clock::now() - teardownStart);
        state.SetIterationTime(total);

        std::sort(times.begin(), times.end());
        auto percentile = [&](double p) {
            const auto at = static_cast<std::size_t>(p * static_cast<double>(times.size() - 1));
            return times[at] * 1e6;
        };
        const double build = Seconds(buildEnd - buildStart);
        const auto props = static_cast<double>(layout.props.size());
        state.counters["props"] = props;
        state.counters["build_ms"] = build * 1e3;
        state.counters["build_us_per_prop"] = build * 1e6 / props;
        state.counters["first_frame_us"] = Seconds(firstEnd - buildEnd) * 1e6;
        state.counters["press_frame_us"] = pressFrame * 1e6;
        state.counters["p50_us"] = percentile(0.50);
        state.counters["p99_us"] = percentile(0.99);
        state.counters["max_us"] = times.back() * 1e6;
        state.counters["realtime_x"] = kMatchSeconds / total;
        state.counters["teardown_ms"] = teardown * 1e3;
        state.counters["points"] = points;
    }
}

// 1×1, 2×2, 6×7 and 20×20 tiles of today's 123 props: 123, 492, 5,166 and 49,200 props.
BENCHMARK(BM_CityMatch)
    ->Args({1, 1})
    ->Args({2, 2})
    ->Args({6, 7})
    ->Args({20, 20})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ma

BENCHMARK_MAIN();
