#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>
#include <vector>

#include "foundations/ObjectPool.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "scenes/ArmyBuilder.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/NavigationBuilder.h"
#include "world/ArmyUnitBehaviour.h"

namespace ma {
namespace {

// A generated town of 400 x 400 m: ten by ten blocks of 30 m between streets 10 m wide, six
// houses in each block (600 in all), with sizes drawn from a fixed seed.
constexpr float kHalf = 200.0f;
constexpr float kBlock = 40.0f;
constexpr float kStreet = 10.0f;

NavMeshSource Town() {
    NavMeshSource source;
    source.minX = source.minZ = -kHalf;
    source.maxX = source.maxZ = kHalf;
    std::mt19937 random(17);
    std::uniform_real_distribution<float> jitter(0.0f, 1.0f);
    for (int bx = 0; bx < 10; ++bx) {
        for (int bz = 0; bz < 10; ++bz) {
            const float x0 = -kHalf + static_cast<float>(bx) * kBlock + kStreet;
            const float z0 = -kHalf + static_cast<float>(bz) * kBlock + kStreet;
            for (int i = 0; i < 2; ++i) {
                for (int j = 0; j < 3; ++j) {
                    NavMeshBox house;
                    house.size = {10.0f + jitter(random) * 3.0f, 6.0f + jitter(random) * 10.0f,
                                  7.0f + jitter(random) * 2.0f};
                    house.center = {x0 + 7.5f + static_cast<float>(i) * 15.0f, house.size.y * 0.5f,
                                    z0 + 5.0f + static_cast<float>(j) * 10.0f};
                    house.yawDegrees = jitter(random) * 10.0f - 5.0f;
                    source.obstacles.push_back(house);
                }
            }
        }
    }
    return source;
}

// The middle of street k (0 to 9) running along z, west of block column k.
float StreetX(int k) {
    return -kHalf + static_cast<float>(k) * kBlock + kStreet * 0.5f;
}

// A monster walking up and down a street.
struct Walker : Component {
    float speed = 4.0f;
    void OnFrame() override {
        Vector3 p = transform().position();
        p.z += speed * time().deltaTime();
        if (p.z > kHalf - 5.0f || p.z < -kHalf + 5.0f) speed = -speed;
        transform().SetPosition(p);
    }
};

// Renews its path to its target every half second, as a soldier does.
struct Chaser : Component {
    NavMeshAgent* agent = nullptr;
    Transform* target = nullptr;
    float counter = 0.0f;
    void OnFrame() override {
        counter += time().deltaTime();
        if (counter < 0.5f) return;
        counter = 0.0f;
        agent->SetDestination(target->position());
    }
};

// A hundred monsters walking the streets and `agents` soldiers, each chasing one of them, at
// random places of the streets.
void Populate(Engine& engine, Scene& scene, int agents, ObstacleAvoidance avoidance) {
    Engine::LifecycleHold hold(engine);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> street(0, 9);
    std::uniform_real_distribution<float> along(-kHalf + 10.0f, kHalf - 10.0f);
    for (int i = 0; i < 100; ++i) {
        SceneObject& target = scene.CreateObject("monster");
        target.transform().SetPosition({StreetX(street(random)), 0.0f, along(random)});
        target.AddComponent<Walker>().speed = i % 2 == 0 ? 4.0f : -4.0f;
        if (i >= agents) continue;
        SceneObject& soldier = scene.CreateObject("soldier");
        soldier.transform().SetPosition({StreetX(street(random)), 0.0f, along(random)});
        auto& agent = soldier.AddComponent<NavMeshAgent>();
        agent.stoppingDistance = 3.0f;
        agent.obstacleAvoidance = avoidance;
        auto& chaser = soldier.AddComponent<Chaser>();
        chaser.agent = &agent;
        chaser.target = &target.transform();
        // Spread over the half second, so that paths are not all renewed in one frame.
        chaser.counter = 0.5f - static_cast<float>(i % 25) * 0.02f;
    }
}

void BM_BuildNavMeshOfLargeTown(benchmark::State& state) {
    const NavMeshSource source = Town();
    int polygons = 0;
    for (auto _ : state) {
        std::string error;
        auto mesh = NavMesh::Build(source, NavMeshBuildSettings{}, error);
        if (!mesh) state.SkipWithError(error.c_str());
        polygons = mesh ? mesh->polygonCount() : 0;
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["houses"] = static_cast<double>(source.obstacles.size());
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildNavMeshOfLargeTown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One frame of the town with `range(0)` soldiers chasing as many moving targets. With 0
// soldiers the frame holds only the walking targets: the rest of the frame.
void BM_FrameWithChasingAgents(benchmark::State& state) {
    Engine engine;
    engine.log().SetConsole(false);
    Scene& scene = engine.CreateScene("town");
    NavMeshSurface& surface = scene.CreateObject("navigation").AddComponent<NavMeshSurface>();
    if (!surface.Build(Town())) state.SkipWithError("no mesh");
    Populate(engine, scene, static_cast<int>(state.range(0)),
             static_cast<ObstacleAvoidance>(state.range(1)));
    // Past the first plans and the crowd's first gathering.
    for (int i = 0; i < 100; ++i) engine.Step(0.02f);
    for (auto _ : state) engine.Step(0.02f);
    state.counters["agents on mesh"] = surface.agentCount();
}
BENCHMARK(BM_FrameWithChasingAgents)
    ->ArgNames({"agents", "avoidance"})
    ->Args({0, static_cast<int>(ObstacleAvoidance::Medium)})
    ->Args({100, static_cast<int>(ObstacleAvoidance::None)})
    ->Args({100, static_cast<int>(ObstacleAvoidance::Low)})
    ->Args({100, static_cast<int>(ObstacleAvoidance::Medium)})
    ->Args({100, static_cast<int>(ObstacleAvoidance::High)})
    ->Unit(benchmark::kMicrosecond);

// A monster going round a circle at a steady speed, over houses as a grown monster does.
struct Circler : Component {
    Vector3 centre;
    float radius = 30.0f;
    float speed = 5.0f;
    float angle = 0.0f;
    void OnFrame() override {
        angle += speed / radius * time().deltaTime();
        transform().SetPosition(centre +
                                Vector3{radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    }
};

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The Capital's navigation and soldiers as the location builds them: `range(0)` soldiers of the
// location's pool come in at its spawn points on the map's edge, all at once, and chase six
// monsters going round circles across the town, for 30 s of game time (all of it on the way:
// none reaches its monster). Reported per 50 Hz frame, in the thread's processor time: the
// mean, the 50th and 99th percentile. With 0 soldiers the frame holds only the monsters.
void BM_CapitalSoldiersChasing(benchmark::State& state) {
    constexpr float kFrame = 0.02f;
    constexpr int kFrames = 1500;
    const int soldiers = static_cast<int>(state.range(0));
    std::vector<double> times;
    int onMesh = 0;
    long satOut = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        engine->log().SetConsole(false);
        const auto content = RegisterGameScenesWithContent(*engine, MA_CONTENT_DIR);
        if (!content || !content->locations.count("Capital")) {
            state.SkipWithError("the shipped content did not load, or has no Capital");
            return;
        }
        const LocationLayout& layout = content->locations.at("Capital");
        Scene& scene = engine->CreateScene("capital");
        BuiltArmy army;
        NavMeshSurface* surface = nullptr;
        std::vector<Transform*> monsters;
        {
            Engine::LifecycleHold hold(*engine);
            surface = &BuildNavigation(scene, layout);
            army = BuildArmy(scene, ArmySetupFrom(*content, layout));
            const Vector3 centres[] = {{-150, 0, -150}, {150, 0, -150}, {-150, 0, 150},
                                       {150, 0, 150},   {0, 0, -60},    {0, 0, 60}};
            for (int i = 0; i < 6; ++i) {
                SceneObject& monster = scene.CreateObject("monster");
                auto& circler = monster.AddComponent<Circler>();
                circler.centre = centres[i];
                circler.angle = static_cast<float>(i);
                monster.transform().SetPosition(centres[i]);
                monsters.push_back(&monster.transform());
            }
        }
        engine->Step(kFrame);
        for (int i = 0; i < soldiers; ++i) {
            SceneObject* soldier = army.pool->GetObject();
            auto* unit = soldier ? soldier->GetComponent<ArmyUnitBehaviour>() : nullptr;
            if (!unit) break;
            const std::size_t point = static_cast<std::size_t>(i) % army.spawnPoints.size();
            unit->Agent()->Warp(army.spawnPoints[point]->transform().position());
            unit->Agent()->SetEnabled(true);
            unit->Init(monsters[static_cast<std::size_t>(i) % monsters.size()]);
        }
        state.ResumeTiming();
        double total = 0.0;
        for (int i = 0; i < kFrames; ++i) {
            const double t0 = ThreadSeconds();
            engine->Step(kFrame);
            const double t = ThreadSeconds() - t0;
            total += t;
            times.push_back(t);
        }
        state.SetIterationTime(total);
        state.PauseTiming();
        onMesh = surface->agentCount();
        satOut = surface->satOutSteps();
        engine.reset();
        state.ResumeTiming();
    }
    std::sort(times.begin(), times.end());
    const auto percentile = [&](double p) {
        return times[static_cast<std::size_t>(p * static_cast<double>(times.size() - 1))] * 1e6;
    };
    double sum = 0.0;
    for (double t : times) sum += t;
    state.counters["mean_us"] = sum / static_cast<double>(times.size()) * 1e6;
    state.counters["p50_us"] = percentile(0.50);
    state.counters["p99_us"] = percentile(0.99);
    state.counters["agents on mesh"] = onMesh;
    // Of the soldiers' steps (one in every other frame each), the share sat out.
    state.counters["steps sat out"] =
        soldiers > 0 ? static_cast<double>(satOut) / (soldiers * kFrames / 2.0) : 0.0;
}
BENCHMARK(BM_CapitalSoldiersChasing)
    ->ArgName("soldiers")
    ->Arg(0)
    ->Arg(50)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ma

BENCHMARK_MAIN();
