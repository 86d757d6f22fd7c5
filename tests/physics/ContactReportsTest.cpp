/*
 * Pins down which contact events a world reports after a step, in what order and with what data.
 * The tests build a small scene, step it and read contactEvents(), often through KindsFor(), which
 * narrows the list to the kinds reported for one pair. Enter, stay and exit depend on what the
 * world remembers from earlier steps, so the steps taken before a check matter as much as the
 * scene itself. A contact that ends by moving apart gives an exit, while one cut off by disabling
 * or destroying ends in silence.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestHelpers.h"

namespace ma {
namespace {

using namespace physics_test;
using Kinds = std::vector<ContactKind>;

// A trigger sphere (radius 0.5) on a kinematic body passes at 5 m/s through a static box
// spanning x in [-1, 1]: it first overlaps in step 16 (x = -1.45) and has left in step 46
// (x = 1.55).
class TriggerPassTest : public ::testing::TestWithParam<bool> {};

TEST_P(TriggerPassTest, EntersOnceStaysOncePerStepAndExitsOnce) {
    const bool driveByMovePosition = GetParam();
    PhysicsWorld world;
    const ColliderId box = world.CreateStaticCollider(BoxCollider({1, 1, 1}), {0, 1, 0});
    // After n steps x is -3.05 + 0.1 n. Step 15 gives -1.55, whose right edge at -1.05 is still
    // short of the box, and step 16 gives -1.45. The odd 0.05 keeps the edges away from an exact
    // touch, where rounding would decide.
    const Vector3 start{-3.05f, 1.0f, 0.0f};
    const Vector3 velocity{5.0f, 0.0f, 0.0f};
    const BodyId body =
        world.CreateBody(KinematicAt(start, driveByMovePosition ? Vector3{} : velocity));
    const ColliderId mouth = world.CreateCollider(body, SphereCollider(0.5f, true));

    for (int step = 1; step <= 60; ++step) {
        if (driveByMovePosition) {
            // Computed from the start each time, not added up, so rounding errors don't accumulate
            // over the 60 steps.
            world.MovePosition(body, start + velocity * (0.02f * static_cast<float>(step)));
        }
        world.Step(0.02f);
        Kinds expected;
        if (step == 16) expected = {ContactKind::TriggerEnter};
        if (step > 16 && step < 46) expected = {ContactKind::TriggerStay};
        if (step == 46) expected = {ContactKind::TriggerExit};
        ASSERT_EQ(KindsFor(world, box, mouth), expected) << "step " << step;
        // KindsFor() looks at one pair only; the total count shows that nothing else was reported.
        ASSERT_EQ(world.contactEvents().size(), expected.size()) << "step " << step;
    }
    EXPECT_NEAR(world.GetPosition(body).x, 2.95f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(VelocityOrMovePosition, TriggerPassTest, ::testing::Bool(),
                         [](const auto& info) {
                             return std::string(info.param ? "MovePosition" : "Velocity");
                         });

// The trigger is created last, so it takes the higher slot and becomes b. With radius 2 at x =
// 0.75 it reaches the four props, the farthest being 0.75 away. Neighbouring props overlap as
// well, 0.5 apart with radii of 0.4, but static pairs report nothing, hence exactly four events.
TEST(ContactReportsTest, ReportsComeInSlotOrderWithTheLowerSlotAsA) {
    PhysicsWorld world;
    std::vector<ColliderId> props;
    for (int i = 0; i < 4; ++i) {
        props.push_back(world.CreateStaticCollider(SphereCollider(0.4f), {i * 0.5f, 1, 0}));
    }
    const BodyId body = world.CreateBody(KinematicAt({0.75f, 1, 0}));
    const ColliderId mouth = world.CreateCollider(body, SphereCollider(2.0f, true));
    world.Step();
    ASSERT_EQ(world.contactEvents().size(), 4u);
    for (std::size_t i = 0; i < props.size(); ++i) {
        EXPECT_EQ(world.contactEvents()[i].a, props[i]);
        EXPECT_EQ(world.contactEvents()[i].b, mouth);
    }
}

// Ways a touching collider can stop reporting, each followed by the way back.
struct Interruption {
    // Also serves as the name of the generated test, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // Plain function pointers, so the lambdas in the table can't capture anything and get the
    // world and the handles passed in. Each ignores what it doesn't need.
    void (*stop)(PhysicsWorld&, BodyId, ColliderId mouth, ColliderId prop);
    void (*resume)(PhysicsWorld&, BodyId, ColliderId mouth, ColliderId prop);
};

const Interruption kInterruptions[] = {
    {"DisableTheTrigger",
     [](PhysicsWorld& w, BodyId, ColliderId m, ColliderId) { w.SetEnabled(m, false); },
     [](PhysicsWorld& w, BodyId, ColliderId m, ColliderId) { w.SetEnabled(m, true); }},
    {"DisableTheProp",
     [](PhysicsWorld& w, BodyId, ColliderId, ColliderId p) { w.SetEnabled(p, false); },
     [](PhysicsWorld& w, BodyId, ColliderId, ColliderId p) { w.SetEnabled(p, true); }},
    {"StopDetectingCollisions",
     [](PhysicsWorld& w, BodyId b, ColliderId, ColliderId) { w.SetDetectCollisions(b, false); },
     [](PhysicsWorld& w, BodyId b, ColliderId, ColliderId) { w.SetDetectCollisions(b, true); }},
};

class InterruptionTest : public ::testing::TestWithParam<Interruption> {
protected:
    // Members are initialised in the order of declaration, and each handle needs the ones before
    // it: the world first, then the body, then its collider.
    PhysicsWorld world;
    ColliderId prop = world.CreateStaticCollider(BoxCollider({1, 1, 1}), {0, 1, 0});
    BodyId body = world.CreateBody(KinematicAt({0.5f, 1, 0}));
    ColliderId mouth = world.CreateCollider(body, SphereCollider(0.5f, true));
};

TEST_P(InterruptionTest, StopsWithoutExitAndComesBackWithEnter) {
    const Interruption& way = GetParam();
    world.Step();
    // The second step turns the enter into a stay, so the interruption hits a contact that is well
    // under way.
    world.Step();
    ASSERT_EQ(KindsFor(world, prop, mouth), Kinds{ContactKind::TriggerStay});

    way.stop(world, body, mouth, prop);
    world.Step();
    EXPECT_TRUE(world.contactEvents().empty());
    // A second silent step shows that the exit isn't merely delayed.
    world.Step();
    EXPECT_TRUE(world.contactEvents().empty());

    way.resume(world, body, mouth, prop);
    world.Step();
    EXPECT_EQ(KindsFor(world, prop, mouth), Kinds{ContactKind::TriggerEnter});
}

// No step runs between stop and resume, so by the next step the scene looks as it did before. The
// enter can only come from the world having noted the interruption when it was made.
TEST_P(InterruptionTest, StopAndResumeBetweenTwoStepsStillBeginsAgain) {
    const Interruption& way = GetParam();
    world.Step();
    way.stop(world, body, mouth, prop);
    way.resume(world, body, mouth, prop);
    world.Step();
    EXPECT_EQ(KindsFor(world, prop, mouth), Kinds{ContactKind::TriggerEnter});
}

INSTANTIATE_TEST_SUITE_P(Ways, InterruptionTest, ::testing::ValuesIn(kInterruptions),
                         [](const auto& info) { return std::string(info.param.name); });

// Three moving triggers that overlap each other: while one body detects nothing, only the other
// two report their pair, and they go on doing so.
TEST(ContactReportsTest, AMovingBodyThatDetectsNothingLeavesTheOthersPairsAlone) {
    PhysicsWorld world;
    // The same velocity for all three keeps them moving while their distances stay as they are, so
    // no contact begins or ends by motion.
    const Vector3 drift{0.01f, 0, 0};
    const BodyId a = world.CreateBody(KinematicAt({0, 1, 0}, drift));
    const ColliderId aMouth = world.CreateCollider(a, SphereCollider(0.6f, true));
    const BodyId b = world.CreateBody(KinematicAt({0.5f, 1, 0}, drift));
    // Solid, unlike the other two, but it still pairs with both because they are triggers. The
    // outer two overlap each other as well: 1.0 apart with radii adding up to 1.2.
    const ColliderId bShell = world.CreateCollider(b, SphereCollider(0.6f));
    const BodyId c = world.CreateBody(KinematicAt({1.0f, 1, 0}, drift));
    const ColliderId cMouth = world.CreateCollider(c, SphereCollider(0.6f, true));
    world.Step();
    ASSERT_EQ(world.contactEvents().size(), 3u);

    world.SetDetectCollisions(b, false);
    world.Step();
    EXPECT_EQ(KindsFor(world, aMouth, cMouth), Kinds{ContactKind::TriggerStay});
    EXPECT_EQ(world.contactEvents().size(), 1u);

    world.SetDetectCollisions(b, true);
    world.Step();
    EXPECT_EQ(KindsFor(world, aMouth, bShell), Kinds{ContactKind::TriggerEnter});
    // The pairs of b begin again, while the outer pair, never interrupted, goes on with a stay.
    EXPECT_EQ(KindsFor(world, bShell, cMouth), Kinds{ContactKind::TriggerEnter});
    EXPECT_EQ(KindsFor(world, aMouth, cMouth), Kinds{ContactKind::TriggerStay});
}

TEST(ContactReportsTest, DestroyedCollidersAndBodiesReportNoExit) {
    PhysicsWorld world;
    const ColliderId prop = world.CreateStaticCollider(BoxCollider({1, 1, 1}), {0, 1, 0});
    const BodyId a = world.CreateBody(KinematicAt({0.5f, 1, 0}));
    world.CreateCollider(a, SphereCollider(0.5f, true));
    const BodyId b = world.CreateBody(KinematicAt({-0.5f, 1, 0}));
    const ColliderId bMouth = world.CreateCollider(b, SphereCollider(0.3f, true));
    world.Step();
    // Both triggers touch the box but not each other, as they are 1.0 apart and their radii add up
    // to 0.8.
    ASSERT_EQ(world.contactEvents().size(), 2u);

    // Two ways to go: the first body takes its collider with it, the second loses only the
    // collider and stays to receive a new one.
    world.DestroyBody(a);
    world.DestroyCollider(bMouth);
    world.Step();
    EXPECT_TRUE(world.contactEvents().empty());

    // The freed slots are reused by new colliders, which begin their own contacts.
    const ColliderId fresh = world.CreateCollider(b, SphereCollider(0.3f, true));
    world.Step();
    EXPECT_EQ(KindsFor(world, prop, fresh), Kinds{ContactKind::TriggerEnter});
}

TEST(ContactReportsTest, ChangingTheTriggerFlagEndsOneKindAndBeginsTheOther) {
    PhysicsWorld world(PhysicsSettings{.groundEnabled = false});
    const ColliderId prop = world.CreateStaticCollider(BoxCollider({1, 1, 1}), {0, 1, 0});
    const BodyId body = world.CreateBody(FloatingAt({0, 1.2f, 0}));
    const ColliderId piece = world.CreateCollider(body, SphereCollider(0.5f, true));
    world.Step();
    ASSERT_EQ(KindsFor(world, prop, piece), Kinds{ContactKind::TriggerEnter});

    // The shapes never part, yet the trigger contact must end and a collision begin in the same
    // step, the exit listed first.
    world.SetTrigger(piece, false);
    world.Step();
    EXPECT_EQ(KindsFor(world, prop, piece),
              (Kinds{ContactKind::TriggerExit, ContactKind::CollisionEnter}));
}

TEST(ContactReportsTest, CollisionReportsCarryPointNormalAndImpactVelocity) {
    PhysicsWorld world;
    const ColliderId table = world.CreateStaticCollider(BoxCollider({2, 1, 2}), {0, 1, 0});
    BodySettings ball;
    ball.position = {0, 3, 0};
    const BodyId body = world.CreateBody(ball);
    const ColliderId sphere = world.CreateCollider(body, SphereCollider(0.5f));

    const ContactEvent* enter = nullptr;
    int steps = 0;
    // enter points into the world's own event list, so the loop must end before another Step()
    // changes it. The increment still runs after the hit, which makes steps count the step that
    // hit.
    for (; steps < 100 && !enter; ++steps) {
        world.Step();
        for (const ContactEvent& e : world.contactEvents()) {
            if (e.kind == ContactKind::CollisionEnter) enter = &e;
        }
    }
    ASSERT_NE(enter, nullptr);
    ASSERT_EQ(enter->a, table);  // the lower slot
    ASSERT_EQ(enter->b, sphere);
    EXPECT_NEAR(enter->normal.y, -1.0f, 1e-4f);  // from the sphere toward the table
    EXPECT_NEAR(enter->point.y, 2.0f, 0.05f);
    // The table's velocity minus the falling sphere's, as it hit.
    const float impact = 9.81f * 0.02f * static_cast<float>(steps);
    // The table is at rest and the sphere falls, so the difference points up and is positive.
    // Sixteen steps, for example, give 9.81 * 0.02 * 16, about 3.14. The margin of 0.25 is a
    // little more than the 0.196 that gravity adds in one step.
    EXPECT_NEAR(enter->relativeVelocity.y, impact, 0.25f);

    // Resting on the table, the pair stays touching every step.
    for (int i = 0; i < 50; ++i) {
        world.Step();
        ASSERT_EQ(KindsFor(world, table, sphere), Kinds{ContactKind::CollisionStay}) << i;
    }
    // The table top at 2 plus the radius of 0.5.
    EXPECT_NEAR(world.GetPosition(body).y, 2.5f, 0.01f);
}

TEST(ContactReportsTest, StepWithoutTimeReportsNothing) {
    PhysicsWorld world;
    world.CreateStaticCollider(BoxCollider({1, 1, 1}), {0, 1, 0});
    const BodyId body = world.CreateBody(KinematicAt({0, 1, 0}));
    world.CreateCollider(body, SphereCollider(0.5f, true));
    world.Step();
    ASSERT_EQ(world.contactEvents().size(), 1u);
    // A step of zero length clears the list but doesn't forget the contact: the next real step
    // continues with a stay, not a new enter.
    world.Step(0.0f);
    EXPECT_TRUE(world.contactEvents().empty());
    world.Step();
    EXPECT_EQ(world.contactEvents().size(), 1u);
    EXPECT_EQ(world.contactEvents()[0].kind, ContactKind::TriggerStay);
}

}  // namespace
}  // namespace ma
