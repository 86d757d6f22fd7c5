// Our physics world against Box2D 2.4 on the game's shape of scene: ten monsters, each a body
// collider and a mouth trigger, roaming a seeded map of static props (boxes and spheres) whose
// area grows with the prop count, so the density stays the same from 1,000 to 100,000 props.
//
// Both worlds get the same props and the same per-step velocities. The map is flat, so our x-z
// plane maps onto Box2D's x-y plane: the mouths and the sphere props sit at one height and every
// box is taller than that height, which makes each 3D overlap the same as its 2D footprint.
//
// Box2D 2.4 never pairs a kinematic body with a static one, sensors included, so its monsters are
// dynamic bodies without gravity whose velocity is set every step; their body fixtures are
// filtered so that they touch nothing but mouths, as our kinematic bodies do. Our monsters are
// kinematic bodies driven by velocity.
//
// Box2D's continuous collision is switched off: nothing here moves fast enough to need it, and
// it would make Box2D do work that our world does not.
//
// The step benchmark alternates blocks of 50 steps between the two worlds; the query benchmark
// alternates batches of overlap-sphere queries (Box2D: QueryAABB, then an exact shape test). The
// order flips from block to block (ours first, then Box2D first), so that neither world always
// runs on the caches the other left. Each reports both times per unit, the ratio of the totals
// and that of the median blocks (which a block that lost the processor hardly moves), and fails
// (non-zero exit) when the two worlds disagree by more than 1% on the number of
// mouth-versus-prop trigger begin/end events, or on the number of props the queries found.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;
constexpr int kMonsters = 10;
constexpr int kStepsPerBlock = 50;
constexpr int kBlocks = 400;
constexpr int kQueriesPerBatch = 200;
constexpr int kBatches = 100;
constexpr int kCenterBatches = 16;     // query centres come round again after this many batches
constexpr float kAreaPerProp = 25.0f;  // square metres of map per prop
constexpr float kMouthHeight = 1.0f;
constexpr float kMouthRadius = 1.2f;
constexpr float kMouthForward = 1.5f;
constexpr float kBodyRadius = 1.0f;
constexpr float kMonsterSpeed = 8.0f;
constexpr float kQueryRadius = 3.0f;
constexpr double kTolerance = 0.01;

constexpr int kPropLayer = 1;
constexpr int kBodyLayer = 2;
constexpr int kMouthLayer = 3;

// A collider's user value: its kind in the high half, its index in the low half.
enum Tag : std::uint64_t { kProp = 1, kBody = 2, kMouth = 3 };
std::uint64_t MakeTag(Tag kind, std::uint32_t index) {
    return (static_cast<std::uint64_t>(kind) << 32) | index;
}
Tag KindOf(std::uint64_t tag) {
    return static_cast<Tag>(tag >> 32);
}
bool IsMouthAndProp(std::uint64_t a, std::uint64_t b) {
    return (KindOf(a) == kMouth && KindOf(b) == kProp) ||
           (KindOf(a) == kProp && KindOf(b) == kMouth);
}

bool g_failed = false;

struct PropSpec {
    bool box = false;
    float x = 0, z = 0;
    float radius = 0;              // sphere
    float hx = 0, hy = 0, hz = 0;  // box
    float yawDegrees = 0;
};

struct Scene {
    float side = 0;
    std::vector<PropSpec> props;
};

Scene MakeScene(int count, std::uint32_t seed) {
    Scene scene;
    scene.side = std::sqrt(static_cast<float>(count) * kAreaPerProp);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> coordinate(0.0f, scene.side);
    std::uniform_real_distribution<float> half(0.4f, 1.6f);
    std::uniform_real_distribution<float> height(1.2f, 4.0f);
    std::uniform_real_distribution<float> yaw(0.0f, 180.0f);
    scene.props.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        PropSpec p;
        p.box = i % 3 != 0;
        p.x = coordinate(random);
        p.z = coordinate(random);
        if (p.box) {
            p.hx = half(random);
            p.hy = height(random);
            p.hz = half(random);
            p.yawDegrees = yaw(random);
        } else {
            p.radius = half(random) * 0.8f;
        }
        scene.props.push_back(p);
    }
    return scene;
}

// A monster's seeded walk from waypoint to waypoint; both worlds replay the same velocities.
class Path {
public:
    Path(float side, std::uint32_t seed) : random_(seed), coordinate_(2.0f, side - 2.0f) {
        x_ = coordinate_(random_);
        z_ = coordinate_(random_);
        PickTarget();
    }
    float x() const { return x_; }
    float z() const { return z_; }

    // The velocity for the next step; the path follows it as the worlds will.
    void Next(float& vx, float& vz) {
        float dx = tx_ - x_;
        float dz = tz_ - z_;
        if (dx * dx + dz * dz < (kMonsterSpeed * kStep) * (kMonsterSpeed * kStep)) {
            PickTarget();
            dx = tx_ - x_;
            dz = tz_ - z_;
        }
        const float length = std::sqrt(dx * dx + dz * dz);
        vx = length > 0 ? dx / length * kMonsterSpeed : 0.0f;
        vz = length > 0 ? dz / length * kMonsterSpeed : 0.0f;
        x_ += vx * kStep;
        z_ += vz * kStep;
    }

private:
    void PickTarget() {
        tx_ = coordinate_(random_);
        tz_ = coordinate_(random_);
    }
    std::mt19937 random_;
    std::uniform_real_distribution<float> coordinate_;
    float x_ = 0, z_ = 0, tx_ = 0, tz_ = 0;
};

// The velocities of the next block of steps, worked out before the block is timed so that
// neither world's time includes the walk itself.
struct Plan {
    float vx[kStepsPerBlock][kMonsters];
    float vz[kStepsPerBlock][kMonsters];

    void Fill(std::vector<Path>& paths, int steps) {
        for (int s = 0; s < steps; ++s) {
            for (int m = 0; m < kMonsters; ++m)
                paths[static_cast<std::size_t>(m)].Next(vx[s][m], vz[s][m]);
        }
    }
};

std::vector<Path> MakePaths(const Scene& scene) {
    std::vector<Path> paths;
    for (int i = 0; i < kMonsters; ++i)
        paths.emplace_back(scene.side, 1000u + static_cast<std::uint32_t>(i));
    return paths;
}

// ---- our world

struct OurScene {
    ma::PhysicsWorld world;
    std::vector<ma::BodyId> monsters;
    long long triggerEvents = 0;

    explicit OurScene(const Scene& scene, const std::vector<Path>& paths) {
        for (std::size_t i = 0; i < scene.props.size(); ++i) {
            const PropSpec& p = scene.props[i];
            ma::ColliderSettings s;
            s.layer = kPropLayer;
            s.userData = MakeTag(kProp, static_cast<std::uint32_t>(i));
            if (p.box) {
                s.shape = ma::ColliderShape::Box({p.hx, p.hy, p.hz});
                world.CreateStaticCollider(
                    s, {p.x, p.hy, p.z},
                    ma::Quaternion::AngleAxis(p.yawDegrees, ma::Vector3::up()));
            } else {
                s.shape = ma::ColliderShape::Sphere(p.radius);
                world.CreateStaticCollider(s, {p.x, kMouthHeight, p.z});
            }
        }
        for (int i = 0; i < kMonsters; ++i) {
            ma::BodySettings b;
            b.position = {paths[static_cast<std::size_t>(i)].x(), 0.0f,
                          paths[static_cast<std::size_t>(i)].z()};
            b.isKinematic = true;
            const ma::BodyId body = world.CreateBody(b);
            ma::ColliderSettings shell;
            shell.shape = ma::ColliderShape::Capsule(kBodyRadius, 2.5f);
            shell.center = {0, 1.25f, 0};
            shell.layer = kBodyLayer;
            shell.userData = MakeTag(kBody, static_cast<std::uint32_t>(i));
            world.CreateCollider(body, shell);
            ma::ColliderSettings mouth;
            mouth.shape = ma::ColliderShape::Sphere(kMouthRadius);
            mouth.center = {0, kMouthHeight, kMouthForward};
            mouth.isTrigger = true;
            mouth.layer = kMouthLayer;
            mouth.userData = MakeTag(kMouth, static_cast<std::uint32_t>(i));
            world.CreateCollider(body, mouth);
            monsters.push_back(body);
        }
    }

    void Step(const Plan& plan, int step) {
        for (int i = 0; i < kMonsters; ++i) {
            world.SetVelocity(monsters[static_cast<std::size_t>(i)],
                              {plan.vx[step][i], 0.0f, plan.vz[step][i]});
        }
        world.Step(kStep);
        for (const ma::ContactEvent& e : world.contactEvents()) {
            if ((e.kind == ma::ContactKind::TriggerEnter ||
                 e.kind == ma::ContactKind::TriggerExit) &&
                IsMouthAndProp(e.userDataA, e.userDataB)) {
                ++triggerEvents;
            }
        }
    }
};

// ---- Box2D

constexpr std::uint16_t kPropBit = 0x1;
constexpr std::uint16_t kBodyBit = 0x2;
constexpr std::uint16_t kMouthBit = 0x4;

class CountingListener : public b2ContactListener {
public:
    long long triggerEvents = 0;
    void BeginContact(b2Contact* contact) override { Count(contact); }
    void EndContact(b2Contact* contact) override { Count(contact); }

private:
    void Count(b2Contact* contact) {
        if (IsMouthAndProp(contact->GetFixtureA()->GetUserData().pointer,
                           contact->GetFixtureB()->GetUserData().pointer)) {
            ++triggerEvents;
        }
    }
};

struct Box2DScene {
    b2World world{b2Vec2(0.0f, 0.0f)};
    CountingListener listener;
    std::vector<b2Body*> monsters;

    explicit Box2DScene(const Scene& scene, const std::vector<Path>& paths) {
        world.SetContactListener(&listener);
        world.SetContinuousPhysics(false);
        b2BodyDef groundDef;
        b2Body* ground = world.CreateBody(&groundDef);
        for (std::size_t i = 0; i < scene.props.size(); ++i) {
            const PropSpec& p = scene.props[i];
            b2FixtureDef fixture;
            fixture.filter.categoryBits = kPropBit;
            fixture.userData.pointer = MakeTag(kProp, static_cast<std::uint32_t>(i));
            b2PolygonShape box;
            b2CircleShape circle;
            if (p.box) {
                // Our yaw turns the x axis to (cx, 0, cz); Box2D's angle turns it to (cx, cz).
                const ma::Vector3 axis =
                    ma::Quaternion::AngleAxis(p.yawDegrees, ma::Vector3::up()) *
                    ma::Vector3::right();
                box.SetAsBox(p.hx, p.hz, b2Vec2(p.x, p.z), std::atan2(axis.z, axis.x));
                fixture.shape = &box;
            } else {
                circle.m_radius = p.radius;
                circle.m_p.Set(p.x, p.z);
                fixture.shape = &circle;
            }
            ground->CreateFixture(&fixture);
        }
        for (int i = 0; i < kMonsters; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(paths[static_cast<std::size_t>(i)].x(),
                             paths[static_cast<std::size_t>(i)].z());
            def.fixedRotation = true;
            def.allowSleep = false;
            def.gravityScale = 0.0f;
            b2Body* body = world.CreateBody(&def);
            b2CircleShape shell;
            shell.m_radius = kBodyRadius;
            b2FixtureDef shellDef;
            shellDef.shape = &shell;
            shellDef.density = 1.0f;
            shellDef.filter.categoryBits = kBodyBit;
            shellDef.filter.maskBits = kMouthBit;
            shellDef.userData.pointer = MakeTag(kBody, static_cast<std::uint32_t>(i));
            body->CreateFixture(&shellDef);
            b2CircleShape mouth;
            mouth.m_radius = kMouthRadius;
            mouth.m_p.Set(0.0f, kMouthForward);
            b2FixtureDef mouthDef;
            mouthDef.shape = &mouth;
            mouthDef.isSensor = true;
            mouthDef.filter.categoryBits = kMouthBit;
            mouthDef.filter.maskBits = kPropBit | kBodyBit | kMouthBit;
            mouthDef.userData.pointer = MakeTag(kMouth, static_cast<std::uint32_t>(i));
            body->CreateFixture(&mouthDef);
            monsters.push_back(body);
        }
    }

    void Step(const Plan& plan, int step) {
        for (int i = 0; i < kMonsters; ++i) {
            monsters[static_cast<std::size_t>(i)]->SetLinearVelocity(
                b2Vec2(plan.vx[step][i], plan.vz[step][i]));
        }
        world.Step(kStep, 8, 3);
    }

    // Box2D reports the overlaps of the positions a step starts from: one more step without
    // motion reports those the last real step ended in.
    void Flush() {
        for (b2Body* m : monsters) m->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        world.Step(kStep, 8, 3);
    }
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The times of each world's blocks, in the order they ran; even blocks ran ours first.
struct BlockTimes {
    std::vector<double> ours;
    std::vector<double> theirs;

    double ourTotal() const { return std::accumulate(ours.begin(), ours.end(), 0.0); }
    double theirTotal() const { return std::accumulate(theirs.begin(), theirs.end(), 0.0); }
    // The median block of each world: on a shared machine a block that lost the processor for a
    // while moves a total but hardly a median. `first` 0 takes every block; 1 those that ran ours
    // first; 2 those that ran Box2D first.
    double MedianRatio(int first = 0) const {
        return Median(Of(ours, first)) / Median(Of(theirs, first));
    }

private:
    static std::vector<double> Of(const std::vector<double>& v, int first) {
        if (first == 0) return v;
        std::vector<double> some;
        for (std::size_t i = first == 1 ? 0 : 1; i < v.size(); i += 2) some.push_back(v[i]);
        return some;
    }
    static double Median(std::vector<double> v) {
        if (v.empty()) return 0.0;
        const auto middle = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
        std::nth_element(v.begin(), middle, v.end());
        return *middle;
    }
};

// Times one block of each world, in the order `oursFirst` says, and flips the order for the
// next block. Returns our time.
template <class Ours, class Theirs>
double TimeBoth(bool& oursFirst, Ours&& ours, Theirs&& theirs, BlockTimes& times) {
    auto timed = [](auto&& run) {
        const auto t0 = Clock::now();
        run();
        return Seconds(Clock::now() - t0);
    };
    double our = 0;
    if (oursFirst) {
        our = timed(ours);
        times.theirs.push_back(timed(theirs));
    } else {
        times.theirs.push_back(timed(theirs));
        our = timed(ours);
    }
    times.ours.push_back(our);
    oursFirst = !oursFirst;
    return our;
}

// Each world's time per unit, the ratio of the totals and that of the median blocks.
void ReportTimes(benchmark::State& state, const BlockTimes& times, double units, const char* ours,
                 const char* theirs) {
    state.counters[ours] = times.ourTotal() / units * 1e6;
    state.counters[theirs] = times.theirTotal() / units * 1e6;
    state.counters["ratio"] = times.ourTotal() / times.theirTotal();
    state.counters["median_ratio"] = times.MedianRatio();
    state.counters["median_ratio_ours_first"] = times.MedianRatio(1);
    state.counters["median_ratio_box2d_first"] = times.MedianRatio(2);
}

bool Agree(long long ours, long long theirs) {
    const double larger = static_cast<double>(std::max(ours, theirs));
    return static_cast<double>(std::llabs(ours - theirs)) <= kTolerance * larger;
}

void Fail(benchmark::State& state, const char* what, long long ours, long long theirs) {
    char message[256];
    std::snprintf(message, sizeof message,
                  "%s disagree by more than 1%%: ours %lld, Box2D %lld (%d props)", what, ours,
                  theirs, static_cast<int>(state.range(0)));
    std::fprintf(stderr, "FAILED: %s\n", message);
    g_failed = true;
    state.SkipWithError(message);
}

void BM_StepTenMonsters(benchmark::State& state) {
    const Scene scene = MakeScene(static_cast<int>(state.range(0)), 7u);
    std::vector<Path> paths = MakePaths(scene);
    auto ours = std::make_unique<OurScene>(scene, paths);
    auto theirs = std::make_unique<Box2DScene>(scene, paths);
    auto plan = std::make_unique<Plan>();
    // The first step files every prop in Box2D's broad phase: keep it out of the timing.
    plan->Fill(paths, 1);
    ours->Step(*plan, 0);
    theirs->Step(*plan, 0);

    BlockTimes times;
    bool oursFirst = true;
    for (auto _ : state) {
        plan->Fill(paths, kStepsPerBlock);
        const double our = TimeBoth(
            oursFirst,
            [&] {
                for (int i = 0; i < kStepsPerBlock; ++i) ours->Step(*plan, i);
            },
            [&] {
                for (int i = 0; i < kStepsPerBlock; ++i) theirs->Step(*plan, i);
            },
            times);
        state.SetIterationTime(our);
    }
    theirs->Flush();

    const double steps = static_cast<double>(state.iterations()) * kStepsPerBlock;
    ReportTimes(state, times, steps, "ours_us_per_step", "box2d_us_per_step");
    state.counters["ours_trigger_events"] = static_cast<double>(ours->triggerEvents);
    state.counters["box2d_trigger_events"] = static_cast<double>(theirs->listener.triggerEvents);
    if (ours->triggerEvents == 0 || !Agree(ours->triggerEvents, theirs->listener.triggerEvents)) {
        Fail(state, "mouth-versus-prop trigger begin/end counts", ours->triggerEvents,
             theirs->listener.triggerEvents);
    }
}

// Box2D's query: the fixtures whose boxes overlap the query's box, then an exact overlap test.
class OverlapCounter : public b2QueryCallback {
public:
    b2CircleShape probe;
    b2Transform identity;
    long long found = 0;

    OverlapCounter() { identity.SetIdentity(); }
    bool ReportFixture(b2Fixture* fixture) override {
        if (KindOf(fixture->GetUserData().pointer) == kProp &&
            b2TestOverlap(&probe, 0, fixture->GetShape(), 0, identity,
                          fixture->GetBody()->GetTransform())) {
            ++found;
        }
        return true;
    }
};

void BM_OverlapSphereQueries(benchmark::State& state) {
    const Scene scene = MakeScene(static_cast<int>(state.range(0)), 7u);
    std::vector<Path> paths = MakePaths(scene);
    auto ours = std::make_unique<OurScene>(scene, paths);
    auto theirs = std::make_unique<Box2DScene>(scene, paths);
    theirs->world.Step(kStep, 8, 3);  // files the props in its broad phase
    std::vector<ma::ColliderId> results;

    std::mt19937 random(99u);
    std::uniform_real_distribution<float> coordinate(0.0f, scene.side);
    std::vector<ma::Vector3> centers(kQueriesPerBatch * kCenterBatches);
    for (ma::Vector3& c : centers) c = {coordinate(random), kMouthHeight, coordinate(random)};

    OverlapCounter counter;
    counter.probe.m_radius = kQueryRadius;
    long long ourFound = 0;
    BlockTimes times;
    std::size_t next = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        // A batch never wraps around the centres: no index arithmetic inside the timing.
        const ma::Vector3* batch = centers.data() + next;
        auto runOurs = [&] {
            for (int i = 0; i < kQueriesPerBatch; ++i) {
                ourFound += static_cast<long long>(
                    ours->world.OverlapSphere(batch[i], kQueryRadius, 1u << kPropLayer, results));
            }
        };
        auto runTheirs = [&] {
            for (int i = 0; i < kQueriesPerBatch; ++i) {
                const ma::Vector3& c = batch[i];
                counter.probe.m_p.Set(c.x, c.z);
                b2AABB box;
                box.lowerBound.Set(c.x - kQueryRadius, c.z - kQueryRadius);
                box.upperBound.Set(c.x + kQueryRadius, c.z + kQueryRadius);
                theirs->world.QueryAABB(&counter, box);
            }
        };
        const double our = TimeBoth(oursFirst, runOurs, runTheirs, times);
        next = (next + kQueriesPerBatch) % centers.size();
        state.SetIterationTime(our);
    }

    const double queries = static_cast<double>(state.iterations()) * kQueriesPerBatch;
    ReportTimes(state, times, queries, "ours_us_per_query", "box2d_us_per_query");
    state.counters["ours_found"] = static_cast<double>(ourFound);
    state.counters["box2d_found"] = static_cast<double>(counter.found);
    if (ourFound == 0 || !Agree(ourFound, counter.found)) {
        Fail(state, "overlap-sphere query hit counts", ourFound, counter.found);
    }
}

BENCHMARK(BM_StepTenMonsters)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(kBlocks)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapSphereQueries)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(kBatches)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_failed) std::fprintf(stderr, "physics_vs_box2d: the two worlds disagree (see above)\n");
    return g_failed ? 1 : 0;
}
