/*
 * Checks which pairs of colliders may touch at all, and as which kind of contact. A table runs
 * combinations of static, kinematic and dynamic colliders, solid or trigger, through a single step
 * of overlapping spheres. The other tests cover colliders sharing a body, ignored layers, layer
 * numbers out of range, and a collider whose layer, trigger flag or body kind changes while it
 * touches others. In those last cases the world must end the old contact and begin the new one in
 * the very next step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "PhysicsTestHelpers.h"

namespace ma {
namespace {

using namespace physics_test;

// Static stands for a collider without a body; the other two differ only in the isKinematic flag
// that Place() sets.
enum class Side { Static, Kinematic, Dynamic };

struct PairCase {
    const char* name;
    Side first;
    bool firstTrigger;
    Side second;
    bool secondTrigger;
    std::optional<ContactKind> expected;  // the first step's report, or none at all
};

// The rows follow one pattern: two static colliders never report, a trigger on either side of any
// other pair gives a trigger contact, and two solids collide only if at least one of them is
// dynamic.
const PairCase kPairCases[] = {
    {"KinematicSolidVsStaticSolid", Side::Kinematic, false, Side::Static, false, std::nullopt},
    {"KinematicTriggerVsStatic", Side::Kinematic, true, Side::Static, false,
     ContactKind::TriggerEnter},
    {"KinematicVsStaticTrigger", Side::Kinematic, false, Side::Static, true,
     ContactKind::TriggerEnter},
    {"KinematicVsKinematicSolid", Side::Kinematic, false, Side::Kinematic, false, std::nullopt},
    {"KinematicTriggerVsKinematic", Side::Kinematic, true, Side::Kinematic, false,
     ContactKind::TriggerEnter},
    {"TriggerVsTrigger", Side::Kinematic, true, Side::Static, true, ContactKind::TriggerEnter},
    {"DynamicVsStatic", Side::Dynamic, false, Side::Static, false, ContactKind::CollisionEnter},
    {"DynamicVsKinematic", Side::Dynamic, false, Side::Kinematic, false,
     ContactKind::CollisionEnter},
    {"DynamicVsDynamic", Side::Dynamic, false, Side::Dynamic, false, ContactKind::CollisionEnter},
    {"DynamicTriggerVsStatic", Side::Dynamic, true, Side::Static, false, ContactKind::TriggerEnter},
    {"StaticTriggerVsStatic", Side::Static, true, Side::Static, false, std::nullopt},
};

class PairRulesTest : public ::testing::TestWithParam<PairCase> {};

// Makes one sphere of radius 0.6, with a body of its own unless it is static. Two calls therefore
// never share a body, which would keep the pair from touching.
ColliderId Place(PhysicsWorld& world, Side side, bool trigger, Vector3 at) {
    const ColliderSettings shape = SphereCollider(0.6f, trigger);
    if (side == Side::Static) return world.CreateStaticCollider(shape, at);
    BodySettings body = FloatingAt(at);
    body.isKinematic = side == Side::Kinematic;
    return world.CreateCollider(world.CreateBody(body), shape);
}

TEST_P(PairRulesTest, ReportsOnlyTheAllowedKind) {
    const PairCase& c = GetParam();
    // Without the ground, only the two spheres placed here can meet.
    PhysicsWorld world(PhysicsSettings{.groundEnabled = false});
    const ColliderId first = Place(world, c.first, c.firstTrigger, {0, 5, 0});
    // Centers 0.5 apart with radii adding up to 1.2, so the spheres overlap from the start and one
    // step is enough.
    const ColliderId second = Place(world, c.second, c.secondTrigger, {0.5f, 5, 0});
    world.Step();
    const auto kinds = KindsFor(world, first, second);
    if (c.expected) {
        EXPECT_EQ(kinds, std::vector<ContactKind>{*c.expected});
    } else {
        EXPECT_TRUE(kinds.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairRulesTest, ::testing::ValuesIn(kPairCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The two spheres are concentric, so they would both report and push if the shared body didn't
// rule the pair out.
TEST(ContactRulesTest, CollidersOfOneBodyNeverTouchEachOther) {
    PhysicsWorld world(PhysicsSettings{.groundEnabled = false});
    const BodyId body = world.CreateBody(FloatingAt({0, 5, 0}));
    world.CreateCollider(body, SphereCollider(1.0f));
    world.CreateCollider(body, SphereCollider(0.5f, true));
    world.Step();
    EXPECT_TRUE(world.contactEvents().empty());
    // Compared exactly: neither a contact nor gravity may have moved the body at all.
    EXPECT_EQ(world.GetPosition(body), (Vector3{0, 5, 0}));
}

TEST(ContactRulesTest, IgnoredLayersNeverTouchAndTheMatrixIsSymmetric) {
    PhysicsWorld world;
    const ColliderId prop = world.CreateStaticCollider(BoxCollider({1, 1, 1}, false, 5), {0, 1, 0});
    const BodyId body = world.CreateBody(KinematicAt({0, 1, 0}));
    const ColliderId mouth = world.CreateCollider(body, SphereCollider(0.5f, true, 3));

    // Set as (5, 3) and read back as (3, 5), which shows that the order of the layers doesn't
    // matter.
    world.IgnoreLayerCollision(5, 3);
    EXPECT_TRUE(world.GetIgnoreLayerCollision(3, 5));
    EXPECT_FALSE(world.GetIgnoreLayerCollision(3, 3));
    world.Step();
    EXPECT_TRUE(world.contactEvents().empty());

    world.IgnoreLayerCollision(3, 5, false);
    world.Step();
    EXPECT_EQ(KindsFor(world, prop, mouth), std::vector{ContactKind::TriggerEnter});

    // Ignoring while touching is an ordinary end of the contact.
    world.IgnoreLayerCollision(3, 5);
    world.Step();
    EXPECT_EQ(KindsFor(world, prop, mouth), std::vector{ContactKind::TriggerExit});

    // A layer change of one collider counts the same way.
    world.IgnoreLayerCollision(3, 5, false);
    // This step lets the contact begin again, so that the layer change below has something to end.
    world.Step();
    world.IgnoreLayerCollision(5, 7);
    world.SetLayer(mouth, 7);
    world.Step();
    EXPECT_EQ(KindsFor(world, prop, mouth), std::vector{ContactKind::TriggerExit});
}

TEST(ContactRulesTest, LayersOutsideTheRangeAreRejected) {
    PhysicsWorld world;
    world.IgnoreLayerCollision(-1, 40);
    world.IgnoreLayerCollision(0, 32);
    // Goes through the whole row of layer 0, so a bad number that wrapped round to some valid
    // layer would show up here.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        EXPECT_FALSE(world.GetIgnoreLayerCollision(0, layer));
    }
    const ColliderId c = world.CreateStaticCollider(SphereCollider(1.0f, false, 99));
    // An invalid layer at creation falls back to 0, whereas an invalid SetLayer() leaves the
    // current layer in place, as the last check shows.
    EXPECT_EQ(world.GetLayer(c), 0);
    world.SetLayer(c, 4);
    world.SetLayer(c, 32);
    EXPECT_EQ(world.GetLayer(c), 4);
}

// A moving collider keeps the props near it in a list of its own, made for how the two pair: a
// change of its layer, trigger flag or body kind makes it pair with them anew.
TEST(ContactRulesTest, AMovingColliderThatChangesHowItPairsPairsAnew) {
    // The probe at x = 0.8 reaches from 0.3 to 1.3 and so overlaps both the box, which ends at 1,
    // and the sensor, which begins at 1. Prop and sensor are static and never pair with each
    // other.
    PhysicsWorld world(PhysicsSettings{.groundEnabled = false});
    const ColliderId prop = world.CreateStaticCollider(BoxCollider({1, 1, 1}, false, 1), {0, 5, 0});
    const ColliderId sensor =
        world.CreateStaticCollider(SphereCollider(0.5f, true, 1), {1.5f, 5, 0});
    const BodyId body = world.CreateBody(KinematicAt({0.8f, 5, 0}));
    // The body turns dynamic later on and would otherwise start to fall.
    world.SetUseGravity(body, false);
    const ColliderId probe = world.CreateCollider(body, SphereCollider(0.5f, true));
    // Both static colliders are on layer 1, so moving the probe to layer 2 cuts it off from both
    // at once.
    world.IgnoreLayerCollision(1, 2);
    using Kinds = std::vector<ContactKind>;
    struct Change {
        const char* what;
        std::function<void()> change;
        Kinds withProp;
        Kinds withSensor;
    };
    // The rows build on each other: each expects only what changed since the one before, so they
    // can't be reordered or run alone. In the "solid" row the kinematic probe and the static prop
    // are both solid and may no longer touch, hence the exit, while the sensor is itself a trigger
    // and the contact with it stays.
    const Change changes[] = {
        {"moving", [] {}, {ContactKind::TriggerEnter}, {ContactKind::TriggerEnter}},
        {"to an ignored layer",
         [&] { world.SetLayer(probe, 2); },
         {ContactKind::TriggerExit},
         {ContactKind::TriggerExit}},
        {"back",
         [&] { world.SetLayer(probe, 0); },
         {ContactKind::TriggerEnter},
         {ContactKind::TriggerEnter}},
        {"solid",
         [&] { world.SetTrigger(probe, false); },
         {ContactKind::TriggerExit},
         {ContactKind::TriggerStay}},
        {"dynamic",
         [&] { world.SetKinematic(body, false); },
         {ContactKind::CollisionEnter},
         {ContactKind::TriggerStay}},
        {"kinematic",
         [&] { world.SetKinematic(body, true); },
         {ContactKind::CollisionExit},
         {ContactKind::TriggerStay}},
        {"a trigger",
         [&] { world.SetTrigger(probe, true); },
         {ContactKind::TriggerEnter},
         {ContactKind::TriggerStay}},
    };
    for (const Change& c : changes) {
        c.change();
        // Sent to where it is, so that it stays awake.
        world.MovePosition(body, world.GetPosition(body));
        world.Step();
        EXPECT_EQ(KindsFor(world, probe, prop), c.withProp) << c.what;
        EXPECT_EQ(KindsFor(world, probe, sensor), c.withSensor) << c.what;
    }
}

}  // namespace
}  // namespace ma
