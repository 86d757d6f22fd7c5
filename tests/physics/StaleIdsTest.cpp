/*
 * Checks that the ids of destroyed bodies and colliders stay dead once their slots are taken
 * again, and that static colliders which move or change shape are found where they now are. The
 * first two tests destroy an object, create another in its slot and pass the old id to the world,
 * then look at the newcomer for damage. The last one moves a static collider between steps and
 * reads the contact events after each Step.
 */
#include <gtest/gtest.h>

#include "PhysicsTestHelpers.h"

namespace ma {
namespace {

using namespace physics_test;

TEST(StaleIdsTest, ADestroyedBodyIsIgnoredAndItsReusedSlotIsNotTouched) {
    PhysicsWorld world;
    const BodyId old = world.CreateBody(KinematicAt({1, 2, 3}));
    const ColliderId oldCollider = world.CreateCollider(old, SphereCollider(1));
    world.DestroyBody(old);
    EXPECT_FALSE(world.IsValid(old));
    EXPECT_FALSE(world.IsValid(oldCollider));  // went with its body
    EXPECT_EQ(world.bodyCount(), 0u);
    EXPECT_EQ(world.colliderCount(), 0u);

    const BodyId fresh = world.CreateBody(KinematicAt({7, 7, 7}));
    // The rest of the test means something only if the slot is shared: same index, yet unequal
    // ids. Otherwise a write that went by the index alone would hit nothing and pass unnoticed.
    ASSERT_EQ(fresh.index, old.index);
    ASSERT_NE(fresh, old);

    world.SetPosition(old, {0, 0, 0});
    world.SetVelocity(old, {5, 0, 0});
    world.SetKinematic(old, false);
    world.AddImpulse(old, {1, 1, 1});
    world.DestroyBody(old);
    EXPECT_TRUE(world.IsValid(fresh));
    EXPECT_EQ(world.GetPosition(fresh), (Vector3{7, 7, 7}));
    EXPECT_EQ(world.GetVelocity(fresh), Vector3{});
    EXPECT_TRUE(world.IsKinematic(fresh));

    // Reads through a stale id answer with a zero vector or false, and creating on a stale or null
    // body gives a null id.
    EXPECT_EQ(world.GetPosition(old), Vector3{});
    EXPECT_FALSE(world.IsKinematic(old));
    EXPECT_TRUE(world.CreateCollider(old, SphereCollider(1)).isNull());
    EXPECT_TRUE(world.CreateCollider(BodyId{}, SphereCollider(1)).isNull());
}

TEST(StaleIdsTest, ADestroyedColliderIsIgnoredAndItsReusedSlotIsNotTouched) {
    PhysicsWorld world;
    const ColliderId old = world.CreateStaticCollider(SphereCollider(1), {0, 1, 0});
    world.DestroyCollider(old);
    ColliderSettings settings = SphereCollider(1);
    settings.userData = 42;
    const ColliderId fresh = world.CreateStaticCollider(settings, {10, 1, 0});
    ASSERT_EQ(fresh.index, old.index);

    world.SetEnabled(old, false);
    // This is where the destroyed collider stood. Had the pose reached the new one, the first
    // overlap below would find it there.
    world.SetStaticPose(old, {0, 1, 0});
    world.SetUserData(old, 7);
    world.SetShape(old, ColliderShape::Sphere(50));
    world.DestroyCollider(old);
    EXPECT_TRUE(world.IsEnabled(fresh));
    EXPECT_EQ(world.GetUserData(fresh), 42u);
    EXPECT_EQ(world.GetUserData(old), 0u);
    EXPECT_FALSE(world.IsEnabled(old));

    std::vector<ColliderId> found;
    world.OverlapSphere({0, 1, 0}, 2, kAllLayers, found);
    EXPECT_TRUE(found.empty());  // the old place is empty: the grid followed the real collider
    world.OverlapSphere({10, 1, 0}, 2, kAllLayers, found);
    EXPECT_EQ(found, std::vector<ColliderId>{fresh});
}

TEST(StaleIdsTest, StaticCollidersMoveAndReshapeInTheGrid) {
    PhysicsWorld world;
    const ColliderId house = world.CreateStaticCollider(BoxCollider({1, 1, 1}), {0, 1, 0});
    const BodyId body = world.CreateBody(KinematicAt({30, 1, 0}));
    const ColliderId mouth = world.CreateCollider(body, SphereCollider(0.5f, true));
    world.Step();
    EXPECT_TRUE(world.contactEvents().empty());

    // The box reaches 1 from its centre, so its near face is at z = 0.2, inside the trigger's
    // radius of 0.5. Shrunk to 0.5 it starts at z = 0.7, which ends the contact.
    world.SetStaticPose(house, {30, 1, 1.2f});
    world.Step();
    EXPECT_EQ(KindsFor(world, house, mouth), std::vector{ContactKind::TriggerEnter});
    world.SetShape(house, ColliderShape::Box({1, 1, 0.5f}));
    world.Step();
    EXPECT_EQ(KindsFor(world, house, mouth), std::vector{ContactKind::TriggerExit});

    std::vector<ColliderId> found;
    // The house's first place must have been cleared when it moved.
    world.OverlapSphere({0, 1, 0}, 1.5f, kAllLayers, found);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(world.GetBody(mouth), body);
    EXPECT_TRUE(world.GetBody(house).isNull());
}

}  // namespace
}  // namespace ma
