// The ambient world in the shipped locations, the generated Capital (5,701 props, 1,102 houses)
// the largest.
//
// BM_BuildNavMesh: the navigation mesh a location's scene builds once as it loads, from its map
// and its houses.
// BM_FrameWithSoldiers: one frame of a match in the Capital with `soldiers` soldiers, each
// chasing the player, who runs a circle in the middle of the map faster than they walk; they come
// in from the map's edges and renew their paths every half second. The frame with 0 soldiers is
// the rest of the frame (the traffic, the cars on tracks, the props); the difference is what the
// soldiers cost.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "monster/MonsterController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/LocationScene.h"
#include "scenes/NavigationBuilder.h"
#include "world/ArmyUnitSpawner.h"

namespace ma {
namespace {

constexpr int kBuildIndex = 91;
constexpr float kFrameSeconds = 0.02f;
// The countdown, then time for every soldier to come in and set off.
constexpr float kWarmUpSeconds = 6.0f;

std::shared_ptr<const GameContent> LoadContent(Engine& engine) {
    engine.log().SetConsole(false);
    return RegisterGameScenesWithContent(engine, MA_CONTENT_DIR);
}

const char* const kLocations[] = {"City", "Harbor", "Riverside", "Capital"};

void BM_BuildNavMesh(benchmark::State& state) {
    Engine engine;
    const auto content = LoadContent(engine);
    if (!content) return state.SkipWithError("the shipped content did not load");
    const std::string name = kLocations[state.range(0)];
    state.SetLabel(name);
    const LocationLayout& layout = content->locations.at(name);
    const NavMeshSource source = NavigationSourceOf(layout);
    int polygons = 0;
    for (auto _ : state) {
        std::string error;
        const auto mesh = NavMesh::Build(source, NavMeshBuildSettings{}, error);
        if (!mesh) return state.SkipWithError(error.c_str());
        polygons = mesh->polygonCount();
    }
    state.counters["props"] = static_cast<double>(layout.props.size());
    state.counters["houses"] = static_cast<double>(source.obstacles.size());
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildNavMesh)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameWithSoldiers(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    Engine engine;
    const auto content = LoadContent(engine);
    if (!content) return state.SkipWithError("the shipped content did not load");
    const LocationLayout layout = [&] {
        LocationLayout capital = content->locations.at("Capital");
        // No bots: one would kill the player, and the match would stand still behind its offer.
        capital.bots.bots.clear();
        // Waves at the edges every tenth of a second up to the count.
        capital.army.maxSpawnAmount = soldiers;
        capital.army.spawnDelay = 0.1f;
        return capital;
    }();
    BuiltLocation built;
    engine.sceneRegistry().Register(kBuildIndex, "City", [&](Scene& scene) {
        built = BuildLocationScene(scene, *content, layout);
    });
    engine.BuildScene(kBuildIndex);
    // As when the player reaches the soldiers' level.
    if (soldiers > 0) built.army.spawner->Spawn({built.player.monster.hub});
    Transform& player = built.player.monster.object->transform();
    float angle = 0.0f;
    const auto steer = [&] {
        angle += kFrameSeconds;
        player.SetPosition({std::cos(angle) * 20.0f, player.position().y, std::sin(angle) * 20.0f});
    };
    for (int i = 0; i < static_cast<int>(kWarmUpSeconds / kFrameSeconds); ++i) {
        steer();
        engine.Step(kFrameSeconds);
    }
    for (auto _ : state) {
        steer();
        engine.Step(kFrameSeconds);
    }
    state.counters["soldiers"] = built.army.spawner->CurrentSpawnedAmount();
    state.counters["time scale"] = engine.time().timeScale();
    state.counters["agents on mesh"] = built.navigation->agentCount();
    state.counters["props"] = static_cast<double>(layout.props.size());
}
// 1,500 frames: 30 s of play, within the match and before its pause.
BENCHMARK(BM_FrameWithSoldiers)
    ->ArgName("soldiers")
    ->Arg(0)
    ->Arg(100)
    ->Iterations(1500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ma

BENCHMARK_MAIN();
