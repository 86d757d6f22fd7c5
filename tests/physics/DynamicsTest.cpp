/*
 * Runs a PhysicsWorld through small scenes and checks where its bodies end up, how fast they move
 * and whether they sleep. Each test builds its own world, creates bodies and then colliders on
 * them, advances time with StepFor or Step, and reads positions, velocities or bounds back by id.
 * Expected values are worked out by hand from masses, speeds and a default step of 0.02 s, so a
 * change to the world's defaults shows up here as failed numbers. The last test compares two
 * worlds with each other instead, step by step.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestHelpers.h"

namespace ma {
namespace {

using namespace physics_test;

// Adding 0.5 before the cast rounds to the nearest whole step, so a quotient that lands just under
// an integer does not lose one. With a step of 0.02, 1.5 s gives 75 steps. The rounding holds for
// durations of zero or more.
void StepFor(PhysicsWorld& world, float seconds) {
    const int steps = static_cast<int>(seconds / PhysicsWorld::kDefaultStep + 0.5f);
    for (int i = 0; i < steps; ++i) world.Step();
}

struct RestCase {
    const char* name;
    ColliderSettings collider;
    Quaternion rotation;
    float restingHeight;  // of the body's position
};

// The resting height is the distance from the body's centre down to its lowest point in the given
// rotation. A quarter turn about z brings the box's x half extent, 0.5, upright in place of 0.25.
// The upright capsule rests at half its full height of 2, caps included, and the lying one at its
// radius of 0.3.
const RestCase kRestCases[] = {
    {"Sphere", SphereCollider(0.5f), {}, 0.5f},
    {"TurnedFlatBox", BoxCollider({0.5f, 0.25f, 1.0f}), Quaternion::Euler(0, 30, 0), 0.25f},
    {"BoxOnItsSide", BoxCollider({0.5f, 0.25f, 1.0f}), Quaternion::Euler(0, 0, 90), 0.5f},
    {"UprightCapsule", CapsuleCollider(0.3f, 2.0f), {}, 1.0f},
    {"LyingCapsule", CapsuleCollider(0.3f, 2.0f), Quaternion::Euler(90, 0, 0), 0.3f},
};

class GroundRestTest : public ::testing::TestWithParam<RestCase> {};

// The lowest case falls less than 6 m, which takes about 1.1 s at 9.81 m/s², so nearly 2 of the 3
// seconds are left for it to settle.
TEST_P(GroundRestTest, AFallingBodyComesToRestOnTheGround) {
    const RestCase& c = GetParam();
    PhysicsWorld world;
    BodySettings settings;
    settings.position = {3, 6, -2};
    settings.rotation = c.rotation;
    const BodyId body = world.CreateBody(settings);
    world.CreateCollider(body, c.collider);
    StepFor(world, 3.0f);
    const Vector3 p = world.GetPosition(body);
    EXPECT_NEAR(p.y, c.restingHeight, 0.015f);
    // The body drops straight down, so landing must not shift it sideways. A contact normal that
    // leans even slightly would show here.
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.z, -2.0f, 1e-4f);
    EXPECT_LT(world.GetVelocity(body).magnitude(), 1e-3f);
}

// GoogleTest accepts only letters, digits and underscores in these suffixes and needs them to be
// unique, so a new row's name has to follow that.
INSTANTIATE_TEST_SUITE_P(Shapes, GroundRestTest, ::testing::ValuesIn(kRestCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DynamicsTest, GroundHeightIsConfigurableAndCanBeSwitchedOff) {
    PhysicsWorld world;
    world.SetGround(true, 2.0f);
    BodySettings settings;
    settings.position = {0, 5, 0};
    const BodyId body = world.CreateBody(settings);
    world.CreateCollider(body, SphereCollider(0.5f));
    StepFor(world, 2.0f);
    // Ground at 2 plus the sphere's radius of 0.5.
    EXPECT_NEAR(world.GetPosition(body).y, 2.5f, 0.015f);
    // The sphere has been lying still by now, so it falls only if switching the ground off also
    // reaches bodies at rest. One second of free fall is about 4.9 m, from 2.5 to about -2.4, well
    // below the limit checked.
    world.SetGround(false, 0.0f);
    StepFor(world, 1.0f);
    EXPECT_LT(world.GetPosition(body).y, -1.0f);
}

TEST(DynamicsTest, FrictionStopsASlidingBody) {
    PhysicsWorld world;  // friction 0.6: the slide decelerates by 0.6 × 9.81 m/s²
    BodySettings settings;
    settings.position = {0, 0.5f, 0};
    settings.velocity = {3, 0, 0};
    const BodyId body = world.CreateBody(settings);
    world.CreateCollider(body, BoxCollider({0.5f, 0.5f, 0.5f}));
    StepFor(world, 1.5f);
    EXPECT_LT(world.GetVelocity(body).magnitude(), 1e-3f);
    // The stopping distance is v² / (2 × friction × g) = 9 / 11.77, about 0.76 m, reached after
    // about 0.51 s. The box starts exactly on the ground, so friction acts from the beginning of
    // the run.
    EXPECT_NEAR(world.GetPosition(body).x, 3.0f * 3.0f / (2.0f * 0.6f * 9.81f), 0.1f);
}

// The spheres start 0.6 apart and need 1.0, an overlap of 0.4. Shared by inverse mass, 1 to 1/3,
// the light one goes back 0.3 to x -0.3 and the heavy one moves on 0.1 to x 0.7, all within a
// single step.
TEST(DynamicsTest, OverlappingDynamicSpheresArePushedApartByInverseMass) {
    PhysicsWorld world(PhysicsSettings{.groundEnabled = false});
    BodySettings light = FloatingAt({0, 5, 0});
    BodySettings heavy = FloatingAt({0.6f, 5, 0});
    heavy.mass = 3.0f;
    const BodyId a = world.CreateBody(light);
    const BodyId b = world.CreateBody(heavy);
    world.CreateCollider(a, SphereCollider(0.5f));
    world.CreateCollider(b, SphereCollider(0.5f));
    world.Step();
    const Vector3 pa = world.GetPosition(a);
    const Vector3 pb = world.GetPosition(b);
    // An overlap of 0.005 may stay after the separation; the last digit is room for rounding.
    EXPECT_GE(Vector3::Distance(pa, pb), 1.0f - 0.0051f);
    // The light one moved three times as far; the centre of mass stayed.
    EXPECT_NEAR(-pa.x, 3.0f * (pb.x - 0.6f), 1e-4f);
    // The mass-weighted sum of the positions starts at 1 × 0 + 3 × 0.6 = 1.8 and has to keep that
    // value.
    EXPECT_NEAR(pa.x + 3.0f * pb.x, 3.0f * 0.6f, 1e-4f);
}

// The surfaces start 3 m apart and close at 6 m/s, so they meet after 0.5 s and travel together
// for the remaining second. With equal masses the shared speed is (4 - 2) / 2 = 1. Ground and
// friction are off so that nothing else changes the momentum.
TEST(DynamicsTest, SpheresMovingIntoEachOtherStopAndKeepTheirMomentum) {
    PhysicsWorld world(PhysicsSettings{.groundEnabled = false, .friction = 0.0f});
    BodySettings left = FloatingAt({-2, 5, 0}, {4, 0, 0});
    BodySettings right = FloatingAt({2, 5, 0}, {-2, 0, 0});
    const BodyId a = world.CreateBody(left);
    const BodyId b = world.CreateBody(right);
    world.CreateCollider(a, SphereCollider(0.5f));
    world.CreateCollider(b, SphereCollider(0.5f));
    StepFor(world, 1.5f);
    // Perfectly inelastic: both end with the mean velocity and never pass through each other.
    EXPECT_NEAR(world.GetVelocity(a).x, 1.0f, 1e-3f);
    EXPECT_NEAR(world.GetVelocity(b).x, 1.0f, 1e-3f);
    EXPECT_LT(world.GetPosition(a).x, world.GetPosition(b).x);
    EXPECT_GE(Vector3::Distance(world.GetPosition(a), world.GetPosition(b)), 0.99f);
}

// The pusher travels from x -2 to 0 in one second, which puts its front face at 0.5 and the
// crate's centre, half a metre further, at 1.0. They meet halfway through the second, and from
// there the crate is also dragging on the ground. The pusher must arrive exactly where its
// velocity takes it, whatever it meets.
TEST(DynamicsTest, AKinematicBodyPushesDynamicOnesAndIsNotPushedBack) {
    PhysicsWorld world;
    const BodyId pusher = world.CreateBody(KinematicAt({-2, 1, 0}, {2, 0, 0}));
    world.CreateCollider(pusher, BoxCollider({0.5f, 1, 1}));
    BodySettings crate;
    crate.position = {0, 0.5f, 0};
    const BodyId pushed = world.CreateBody(crate);
    world.CreateCollider(pushed, BoxCollider({0.5f, 0.5f, 0.5f}));
    StepFor(world, 1.0f);
    EXPECT_NEAR(world.GetPosition(pusher).x, 0.0f, 1e-4f);
    EXPECT_GT(world.GetPosition(pushed).x, 0.99f - 0.01f);
}

TEST(DynamicsTest, ADynamicBodyRestsOnAStaticBox) {
    PhysicsWorld world;
    // The box's top is at 1 + 1 = 2 and a turn about y leaves it level, so the crate's centre
    // comes to rest at 2.5. The crate lands away from the middle of the box, and the turn keeps
    // the edges of the two from lining up.
    world.CreateStaticCollider(BoxCollider({2, 1, 2}), {0, 1, 0}, Quaternion::Euler(0, 20, 0));
    BodySettings settings;
    settings.position = {0.5f, 4, 0.5f};
    const BodyId body = world.CreateBody(settings);
    world.CreateCollider(body, BoxCollider({0.5f, 0.5f, 0.5f}));
    StepFor(world, 3.0f);
    EXPECT_NEAR(world.GetPosition(body).y, 2.5f, 0.015f);
    EXPECT_LT(world.GetVelocity(body).magnitude(), 1e-3f);
}

TEST(DynamicsTest, ExplosionThrowsAwayWithLinearFalloff) {
    PhysicsWorld world(PhysicsSettings{.groundEnabled = false});
    const Vector3 center{0, 1, 0};
    struct Target {
        Vector3 offset;
        // Speed is force × (1 - distance / radius) / mass, giving 4 and 2.5 for the first two
        // targets and zero from the radius outwards.
        float expectedSpeed;  // force 10, radius 5, mass 2
    };
    const Target targets[] = {
        {{1, 0, 0}, 10.0f * (1 - 1 / 5.0f) / 2},
        {{0, 0, -2.5f}, 10.0f * (1 - 2.5f / 5.0f) / 2},
        {{3, 0, 4}, 0.0f},  // exactly at the radius
        {{6, 0, 0}, 0.0f},
    };
    for (const Target& t : targets) {
        BodySettings s = FloatingAt(center + t.offset);
        s.mass = 2.0f;
        const BodyId body = world.CreateBody(s);
        // The velocity is read back without a step in between, so the explosion has to change it
        // at once, unlike AddForce, which waits for the next step. The bodies have no colliders:
        // the distance is measured to the body's position.
        world.AddExplosionForce(body, 10.0f, center, 5.0f);
        const Vector3 v = world.GetVelocity(body);
        EXPECT_NEAR(v.magnitude(), t.expectedSpeed, 1e-4f);
        // A zero velocity has no direction to compare.
        if (t.expectedSpeed > 0) {
            EXPECT_NEAR(Vector3::Dot(v.normalized(), t.offset.normalized()), 1.0f, 1e-5f);
        }
    }

    const BodyId lifted = world.CreateBody(FloatingAt(center + Vector3{2, 0, 0}));
    // The last argument lowers the centre only for the direction of the throw. The falloff still
    // uses the true distance of 2, giving 10 × 0.6 = 6; measured from the lowered centre it would
    // be 2.83, and the speed only about 4.3.
    world.AddExplosionForce(lifted, 10.0f, center, 5.0f, 2.0f);
    const Vector3 v = world.GetVelocity(lifted);
    EXPECT_NEAR(v.y, v.x, 1e-4f);  // thrown at 45° from a centre lowered by 2
    EXPECT_NEAR(v.magnitude(), 10.0f * (1 - 2 / 5.0f), 1e-4f);

    const BodyId anywhere = world.CreateBody(FloatingAt({100, 1, 0}));
    // A radius of 0 switches the falloff off, so a body of mass 1 gets the full 10 even 100 m
    // away.
    world.AddExplosionForce(anywhere, 10.0f, center, 0.0f);
    EXPECT_NEAR(world.GetVelocity(anywhere).x, 10.0f, 1e-4f);

    const BodyId kinematic = world.CreateBody(KinematicAt(center + Vector3{1, 0, 0}));
    world.AddExplosionForce(kinematic, 10.0f, center, 5.0f);
    EXPECT_EQ(world.GetVelocity(kinematic), Vector3{});
}

TEST(DynamicsTest, ForcesImpulsesGravityAndDrag) {
    PhysicsWorld world(PhysicsSettings{.groundEnabled = false});
    BodySettings s = FloatingAt({});
    s.mass = 2.0f;
    const BodyId body = world.CreateBody(s);

    // An impulse takes effect at once, as 4 / 2 = 2. The force below is held until the step and
    // then gives 100 × 0.02 / 2 = 1.
    world.AddImpulse(body, {4, 0, 0});
    EXPECT_EQ(world.GetVelocity(body), (Vector3{2, 0, 0}));
    world.AddForce(body, {0, 0, 100});
    world.Step(0.02f);
    EXPECT_EQ(world.GetVelocity(body), (Vector3{2, 0, 1}));
    world.Step(0.02f);  // the force acted once
    EXPECT_EQ(world.GetVelocity(body), (Vector3{2, 0, 1}));

    world.SetDrag(body, 5.0f);
    world.Step(0.02f);
    // Drag divides the velocity by 1 + drag × step, here 1.1, which gives about 1.818. Multiplying
    // by 1 - 0.1 would give 1.8 and fail.
    EXPECT_NEAR(world.GetVelocity(body).x, 2.0f / 1.1f, 1e-5f);

    world.SetDrag(body, 0.0f);
    world.SetUseGravity(body, true);
    // Drag and velocity are cleared first so that the next step shows gravity alone.
    world.SetVelocity(body, {});
    world.Step(0.02f);
    EXPECT_NEAR(world.GetVelocity(body).y, -9.81f * 0.02f, 1e-6f);
    world.SetGravity({0, -20, 0});
    world.SetVelocity(body, {});
    world.Step(0.02f);
    EXPECT_NEAR(world.GetVelocity(body).y, -0.4f, 1e-6f);
}

TEST(DynamicsTest, KinematicBodiesMoveOnlyWhereTheyAreSent) {
    PhysicsWorld world;
    const BodyId body = world.CreateBody(KinematicAt({0, 3, 0}, {1, 0, 0}));
    world.AddForce(body, {100, 100, 100});
    world.AddImpulse(body, {100, 100, 100});
    for (int i = 0; i < 50; ++i) world.Step();
    // 50 steps of 0.02 s at 1 m/s. The force and the impulse add nothing, and the height holds
    // although KinematicAt leaves the gravity setting untouched.
    EXPECT_NEAR(world.GetPosition(body).x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.GetPosition(body).y, 3.0f, 1e-6f);

    world.MovePosition(body, {5, 5, 5});
    EXPECT_NEAR(world.GetPosition(body).x, 1.0f, 1e-4f);  // only when the step runs
    // The target replaces the step's own motion: with the velocity of 1 m/s added on top, x would
    // end at 5.02.
    world.Step();
    EXPECT_EQ(world.GetPosition(body), (Vector3{5, 5, 5}));

    // A dynamic body turned kinematic does not fly on with its old speed.
    BodySettings flying = FloatingAt({0, 10, 0}, {3, 0, 0});
    const BodyId piece = world.CreateBody(flying);
    world.SetKinematic(piece, true);
    world.Step();
    EXPECT_EQ(world.GetPosition(piece), (Vector3{0, 10, 0}));
}

// A body placed anew before every step (as a walking agent's is) stays awake: it would
// otherwise leave the grid and enter it again between every two steps. One step without a
// write lets it rest.
TEST(DynamicsTest, AKinematicBodyPlacedEveryStepStaysAwakeAndRestsAfterAQuietStep) {
    PhysicsWorld world;
    const BodyId body = world.CreateBody(KinematicAt({0, 1, 0}));
    // With no velocity and no write since it was created, one step is enough to put the body to
    // sleep. The loop below then starts from a sleeping body that each write has to wake.
    world.Step();
    ASSERT_FALSE(world.IsAwake(body));
    for (int i = 1; i <= 5; ++i) {
        world.SetPosition(body, {0.1f * static_cast<float>(i), 1, 0});
        world.Step();
        EXPECT_TRUE(world.IsAwake(body)) << i;
    }
    // A turn counts as a write just as a move does, so the body stays awake through this step and
    // rests only after the next.
    world.SetRotation(body, Quaternion::Euler(0, 30, 0));
    world.Step();
    EXPECT_TRUE(world.IsAwake(body));
    world.Step();
    EXPECT_FALSE(world.IsAwake(body));
    EXPECT_EQ(world.GetPosition(body), (Vector3{0.5f, 1, 0}));

    // Both at once: the colliders are placed at the new pose.
    ColliderSettings offset = BoxCollider({1, 1, 1});
    offset.center = {2, 0, 0};
    const ColliderId box = world.CreateCollider(body, offset);
    // The bounds are read with no step after the pose, so the collider has to be moved along right
    // away. A quarter turn about y carries the offset (2, 0, 0) to (0, 0, -2), which puts the
    // box's centre at (10, 1, -2).
    world.SetPose(body, {10, 1, 0}, Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(world.IsAwake(body));
    EXPECT_EQ(world.GetPosition(body), (Vector3{10, 1, 0}));
    const Aabb bounds = world.GetBounds(box);
    EXPECT_NEAR((bounds.min.x + bounds.max.x) * 0.5f, 10.0f, 1e-4f);
    EXPECT_NEAR((bounds.min.z + bounds.max.z) * 0.5f, -2.0f, 1e-4f);
}

TEST(DynamicsTest, AngularVelocityTurnsTheBodyAndItsColliders) {
    PhysicsWorld world(PhysicsSettings{.groundEnabled = false});
    BodySettings s = FloatingAt({0, 5, 0});
    // Half a turn per second for 25 steps of 0.02 s is a quarter turn. Angular drag is cleared
    // because the expected angle assumes a constant spin.
    s.angularVelocity = {0, 3.14159265f, 0};
    s.angularDrag = 0.0f;
    const BodyId body = world.CreateBody(s);
    ColliderSettings arm = BoxCollider({0.1f, 0.1f, 0.1f});
    arm.center = {2, 0, 0};
    const ColliderId c = world.CreateCollider(body, arm);
    for (int i = 0; i < 25; ++i) world.Step();
    EXPECT_EQ(world.GetRotation(body), Quaternion::AngleAxis(90, Vector3::up()));
    const Aabb bounds = world.GetBounds(c);
    const Vector3 middle = (bounds.min + bounds.max) * 0.5f;
    EXPECT_NEAR(middle.x, 0.0f, 1e-3f);
    // The arm starts 2 m out along x and ends on the z axis; the sign is left open, as the
    // rotation itself is checked above.
    EXPECT_NEAR(std::abs(middle.z), 2.0f, 1e-3f);
}

// A kinematic body turns by the angular velocity it is given, stops when it is taken away, and
// one made kinematic stops turning.
TEST(DynamicsTest, KinematicBodiesTurnOnlyWhileGivenAnAngularVelocity) {
    PhysicsWorld world(PhysicsSettings{.groundEnabled = false});
    BodySettings s = FloatingAt({0, 5, 0});
    s.isKinematic = true;
    const BodyId spun = world.CreateBody(s);
    s.isKinematic = false;
    s.angularVelocity = {0, 3.14159265f, 0};
    s.angularDrag = 0.0f;
    // This body starts out dynamic and turns by the same quarter as the kinematic one, so both can
    // be held against the same angle.
    const BodyId stopped = world.CreateBody(s);
    world.SetAngularVelocity(spun, {0, 3.14159265f, 0});
    for (int i = 0; i < 25; ++i) world.Step();
    EXPECT_EQ(world.GetRotation(spun), Quaternion::AngleAxis(90, Vector3::up()));
    EXPECT_EQ(world.GetRotation(stopped), Quaternion::AngleAxis(90, Vector3::up()));

    world.SetAngularVelocity(spun, {});
    // Becoming kinematic has to drop the spin the body had. Kept, it would turn the body another
    // 18 degrees in the five steps that follow.
    world.SetKinematic(stopped, true);
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_EQ(world.GetRotation(spun), Quaternion::AngleAxis(90, Vector3::up()));
    EXPECT_EQ(world.GetRotation(stopped), Quaternion::AngleAxis(90, Vector3::up()));
    EXPECT_FALSE(world.IsAwake(spun));
}

// A heap of overlapping pieces (dynamic spheres and boxes), a kinematic pusher among them, and
// pieces that must not be pushed: a trigger, a layer that ignores the pieces', a body that
// detects nothing. With few awake colliders they are paired by a sweep, with many (far-off
// movers added after them) through cells: the pushes come out the same either way, and only
// where they should.
TEST(DynamicsTest, SeparationComesOutTheSameThroughTheSweepAndThroughCells) {
    struct Heap {
        std::vector<BodyId> pieces;
        BodyId pusher, ghost, ignored, blind;
    };
    // Both worlds get the same bodies in the same order, with the far movers last, so piece i
    // means the same body in each and the extra ones cannot change the order in which the heap was
    // made.
    auto build = [](PhysicsWorld& world, int farMovers) {
        Heap heap;
        for (int i = 0; i < 24; ++i) {
            const Vector3 at{0.6f * static_cast<float>(i % 6),
                             0.7f + 0.5f * static_cast<float>(i / 6),
                             0.3f * static_cast<float>(i % 4)};
            const BodyId piece = world.CreateBody(FloatingAt(at));
            world.CreateCollider(piece,
                                 i % 2 ? SphereCollider(0.45f) : BoxCollider({0.4f, 0.3f, 0.35f}));
            heap.pieces.push_back(piece);
        }
        heap.pusher = world.CreateBody(KinematicAt({1.5f, 1, 0.5f}, {1, 0, 0}));
        world.CreateCollider(heap.pusher, BoxCollider({0.5f, 1, 0.5f}));
        heap.ghost = world.CreateBody(FloatingAt({1.2f, 1.2f, 0.3f}));
        world.CreateCollider(heap.ghost, SphereCollider(0.5f, true));
        heap.ignored = world.CreateBody(FloatingAt({1.8f, 1.2f, 0.3f}));
        world.CreateCollider(heap.ignored, SphereCollider(0.5f, false, 5));
        // The pieces are on the default layer 0, so this keeps only the body on layer 5 out of the
        // heap.
        world.IgnoreLayerCollision(0, 5);
        BodySettings blind = FloatingAt({2.4f, 1.2f, 0.3f});
        blind.detectCollisions = false;
        heap.blind = world.CreateBody(blind);
        world.CreateCollider(heap.blind, SphereCollider(0.5f));
        for (int i = 0; i < farMovers; ++i) {
            const BodyId mover = world.CreateBody(
                KinematicAt({100.0f + 3.0f * static_cast<float>(i), 1, 100}, {0, 0, 1}));
            world.CreateCollider(mover, SphereCollider(0.5f));
        }
        return heap;
    };
    PhysicsWorld few(PhysicsSettings{.groundEnabled = false});
    PhysicsWorld many(PhysicsSettings{.groundEnabled = false});
    const Heap a = build(few, 0);
    // More awake colliders than are swept.
    const Heap b = build(many, 400);
    for (int step = 0; step < 10; ++step) {
        few.Step();
        many.Step();
        for (std::size_t i = 0; i < a.pieces.size(); ++i) {
            const Vector3 p = few.GetPosition(a.pieces[i]);
            const Vector3 q = many.GetPosition(b.pieces[i]);
            // The coordinates are compared one by one for exact equality, since the order in which
            // pairs are resolved already shows in the last bits. Checking after each step names
            // the first one that differs.
            ASSERT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z)
                << "piece " << i << ", step " << step;
        }
    }
    // The first two began a box and a sphere 0.15 deep in each other.
    EXPECT_GT(few.GetPosition(a.pieces[1]).x - few.GetPosition(a.pieces[0]).x, 0.6f + 0.1f);
    // Ten steps at 1 m/s take the pusher from 1.5 to 1.7, however many pieces press against it.
    EXPECT_NEAR(few.GetPosition(a.pusher).x, 1.7f, 1e-4f);
    // All three start in the midst of the heap without speed, so a push that wrongly reached one
    // of them would show as velocity.
    for (const BodyId untouched : {a.ghost, a.ignored, a.blind}) {
        EXPECT_EQ(few.GetVelocity(untouched), Vector3{});
    }
    EXPECT_EQ(few.GetPosition(a.ghost), (Vector3{1.2f, 1.2f, 0.3f}));
}

}  // namespace
}  // namespace ma
