// Our physics world on its own, in the shapes of scene the game makes where many bodies move at
// once: pieces of broken houses flying and landing among monsters that walk through them.
//
// BM_FlyingPiecesAmongMovers: `pieces` dynamic boxes thrown over a square of the map and
// `movers` kinematic monsters (a solid body and a mouth trigger) walking across it; the square
// grows with the bodies so that their density stays the same. Reported per step, after the
// pieces have landed: separation pairs each piece only with what it meets, so the step grows
// with pieces + movers, not with their product.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace ma {
namespace {

constexpr float kStep = 0.02f;
constexpr float kAreaPerBody = 4.0f;  // square metres of map per piece or mover

void BM_FlyingPiecesAmongMovers(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    const int movers = static_cast<int>(state.range(1));
    const float side = std::sqrt(static_cast<float>(pieces + movers) * kAreaPerBody);
    std::mt19937 random(5u);
    std::uniform_real_distribution<float> coordinate(0.0f, side);
    std::uniform_real_distribution<float> height(0.5f, 4.0f);
    std::uniform_real_distribution<float> half(0.15f, 0.5f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    std::uniform_real_distribution<float> speed(-6.0f, 6.0f);

    PhysicsWorld world;
    for (int i = 0; i < pieces; ++i) {
        BodySettings b;
        b.position = {coordinate(random), height(random), coordinate(random)};
        b.rotation = Quaternion::Euler(angle(random), angle(random), angle(random));
        b.velocity = {speed(random), speed(random) + 4.0f, speed(random)};
        ColliderSettings s;
        s.shape = ColliderShape::Box({half(random), half(random), half(random)});
        world.CreateCollider(world.CreateBody(b), s);
    }
    std::vector<BodyId> walkers;
    for (int i = 0; i < movers; ++i) {
        BodySettings b;
        b.position = {coordinate(random), 0.0f, coordinate(random)};
        b.isKinematic = true;
        const BodyId body = world.CreateBody(b);
        ColliderSettings shell;
        shell.shape = ColliderShape::Capsule(0.8f, 2.0f);
        shell.center = {0, 1, 0};
        world.CreateCollider(body, shell);
        ColliderSettings mouth;
        mouth.shape = ColliderShape::Sphere(0.9f);
        mouth.center = {0, 1, 1};
        mouth.isTrigger = true;
        world.CreateCollider(body, mouth);
        walkers.push_back(body);
    }
    // Each mover walks a circle of its own.
    int step = 0;
    auto stepOnce = [&] {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const float phase = 0.01f * static_cast<float>(step) + static_cast<float>(i);
            world.SetVelocity(walkers[i], {4.0f * std::cos(phase), 0.0f, 4.0f * std::sin(phase)});
        }
        world.Step(kStep);
        ++step;
    };
    for (int i = 0; i < 100; ++i) stepOnce();  // the pieces land
    for (auto _ : state) stepOnce();
    state.counters["awake_bodies"] = static_cast<double>(world.awakeBodyCount());
}

BENCHMARK(BM_FlyingPiecesAmongMovers)
    ->Args({50, 10})
    ->Args({200, 10})
    ->Args({200, 100})
    ->Args({1000, 100})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ma

BENCHMARK_MAIN();
