/*
 * Checks what sphere overlaps and raycasts report, and in which order. QueriesTest starts every
 * test from the same row of four colliders along the x axis, so expected distances can be read off
 * their positions and sizes. The QueriesFarTest cases build their own worlds, with far, huge,
 * badly placed or sparse colliders that put the grid behind the queries to the test. Results come
 * back through lists that each call fills anew.
 */
#include <gtest/gtest.h>

#include <limits>

#include "PhysicsTestHelpers.h"

namespace ma {
namespace {

using namespace physics_test;
using Ids = std::vector<ColliderId>;

class QueriesTest : public ::testing::Test {
protected:
    // Has to stay the first member: members are initialised in the order they are declared, and
    // those below create their colliders in this world. That order also matters to the overlap
    // tests, which expect ids listed as they were created.
    PhysicsWorld world;
    // Along the x axis at height 1: a box at x 5 (layer 1), a sphere at x 10 (layer 2), a
    // trigger box at x 15 (layer 1), and a body's capsule at x 20 (layer 3).
    ColliderId near = world.CreateStaticCollider(BoxCollider({1, 1, 1}, false, 1), {5, 1, 0});
    ColliderId middle = world.CreateStaticCollider(SphereCollider(1, false, 2), {10, 1, 0});
    ColliderId trigger = world.CreateStaticCollider(BoxCollider({1, 1, 1}, true, 1), {15, 1, 0});
    BodyId body = world.CreateBody(KinematicAt({20, 1, 0}));
    // The quarter turn about z lays the capsule along x, so it reaches from x 19 to 21.
    ColliderId onBody = world.CreateCollider(
        body,
        {ColliderShape::Capsule(0.5f, 2.0f), {}, Quaternion::Euler(0, 0, 90), false, true, 3});
};

TEST_F(QueriesTest, OverlapSphereFiltersByLayerTriggerAndEnabled) {
    Ids found;
    // The sphere covers x 4.5 to 15.5. It reaches into the box that ends at 6 and the trigger that
    // begins at 14, but not the capsule at 19.
    EXPECT_EQ(world.OverlapSphere({10, 1, 0}, 5.5f, kAllLayers, found), 3u);
    EXPECT_EQ(found, (Ids{near, middle, trigger}));
    // A mask has one bit for each layer, so 1u << 1 accepts layer 1 alone.
    world.OverlapSphere({10, 1, 0}, 5.5f, 1u << 1, found);
    EXPECT_EQ(found, (Ids{near, trigger}));
    world.OverlapSphere({10, 1, 0}, 5.5f, 1u << 1, found, QueryTriggers::Ignore);
    EXPECT_EQ(found, (Ids{near}));
    // Covers x 15.9 to 19.1, just past the trigger's face at 16 and the capsule's tip at 19.
    world.OverlapSphere({17.5f, 1, 0}, 1.6f, kAllLayers, found);
    EXPECT_EQ(found, (Ids{trigger, onBody}));

    world.SetEnabled(near, false);
    world.SetEnabled(onBody, false);
    // The radius takes in the whole row, so only being disabled can keep a collider out.
    world.OverlapSphere({12, 1, 0}, 20.0f, kAllLayers, found);
    EXPECT_EQ(found, (Ids{middle, trigger}));
}

TEST_F(QueriesTest, OverlapSphereTestsTheExactShapeNotItsBounds) {
    const ColliderId turned =
        world.CreateStaticCollider(BoxCollider({1, 1, 1}), {0, 1, 30}, Quaternion::Euler(0, 45, 0));
    Ids found;
    // Inside the turned box's bounds (x and z up to 1.414) but beyond its corner.
    world.OverlapSphere({1.15f, 1, 31.15f}, 0.2f, kAllLayers, found);
    EXPECT_TRUE(found.empty());
    // The turned box has a corner at x 1.414, so this centre lies inside it.
    world.OverlapSphere({1.3f, 1, 30}, 0.2f, kAllLayers, found);
    EXPECT_EQ(found, (Ids{turned}));
}

TEST_F(QueriesTest, RaycastReturnsTheNearestAcceptedHit) {
    auto hit = world.Raycast({0, 1, 0}, {1, 0, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_NEAR(hit->distance, 4.0f, 1e-5f);
    EXPECT_EQ(hit->point, (Vector3{4, 1, 0}));
    EXPECT_EQ(hit->normal, (Vector3{-1, 0, 0}));

    // The direction has length 2, yet the distance is still in metres: the sphere's surface is at
    // 10 - 1 = 9. The inverted mask leaves out layer 1, and with it the nearer box.
    hit = world.Raycast({0, 1, 0}, {2, 0, 0}, 100.0f, ~(1u << 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, middle);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-5f);

    hit = world.Raycast({0, 1, 0}, {1, 0, 0}, 100.0f, 1u << 1, QueryTriggers::Ignore);
    EXPECT_EQ(hit->collider, near);
    // With the box disabled, the trigger is all that is left on layer 1, and it is ignored.
    world.SetEnabled(near, false);
    hit = world.Raycast({0, 1, 0}, {1, 0, 0}, 100.0f, 1u << 1, QueryTriggers::Ignore);
    EXPECT_FALSE(hit);
    hit = world.Raycast({0, 1, 0}, {1, 0, 0}, 100.0f, 1u << 3);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, onBody);
    EXPECT_NEAR(hit->distance, 19.0f, 1e-4f);

    // Three ways to hit nothing: a range that ends half a metre before the sphere's surface at 9,
    // a direction of zero length, and a ray that leads away from the row.
    EXPECT_FALSE(world.Raycast({0, 1, 0}, {1, 0, 0}, 8.5f, 1u << 2));
    EXPECT_FALSE(world.Raycast({0, 1, 0}, {0, 0, 0}, 100.0f));
    EXPECT_FALSE(world.Raycast({0, 1, 0}, {-1, 0, 0}));
}

TEST_F(QueriesTest, ARayStartingInsideAColliderDoesNotHitIt) {
    auto hit = world.Raycast({5, 1, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, middle);
    // From inside the sphere the ray runs down through the world's ground, which is on by default
    // at height 0. Rays report colliders only, so this one finds nothing.
    hit = world.Raycast({10, 1.5f, 0}, {0, -1, 0});
    ASSERT_FALSE(hit);
}

TEST_F(QueriesTest, RaycastAllListsEachColliderOnceNearestFirst) {
    std::vector<RaycastHit> hits;
    EXPECT_EQ(world.RaycastAll({0, 1, 0}, {1, 0, 0}, 100.0f, kAllLayers, hits), 4u);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, middle);
    EXPECT_EQ(hits[2].collider, trigger);
    EXPECT_EQ(hits[3].collider, onBody);
    EXPECT_NEAR(hits[2].distance, 14.0f, 1e-5f);
    // Within 12 m only the box at 4 and the sphere at 9 are reached. The list held four hits
    // before, so a size of 2 also shows that it was cleared.
    world.RaycastAll({0, 1, 0}, {1, 0, 0}, 12.0f, kAllLayers, hits, QueryTriggers::Ignore);
    EXPECT_EQ(hits.size(), 2u);
}

TEST(QueriesFarTest, RaysCrossTheGridAndFindFarOrBigColliders) {
    PhysicsWorld world;
    for (int i = 0; i < 200; ++i) {
        world.CreateStaticCollider(SphereCollider(0.5f), {static_cast<float>(i % 20) * 7.0f, 0.5f,
                                                          static_cast<float>(i / 20) * 7.0f});
    }
    const ColliderId far = world.CreateStaticCollider(BoxCollider({1, 3, 1}), {600, 3, 600});
    // Big enough to skip the grid's cells and sit in its oversized list.
    const ColliderId slab =
        world.CreateStaticCollider(BoxCollider({500, 0.5f, 500}), {0, -0.5f, 0});

    // At height 2 the ray passes over the spheres, whose tops are at 1. It enters the far box at x
    // and z 599, having gone 649 m along each axis, hence the factor √2.
    auto hit = world.Raycast({-50, 2, -50}, {1, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far);
    EXPECT_NEAR(hit->distance, std::sqrt(2.0f) * 649.0f, 1e-2f);

    hit = world.Raycast({300, 50, 300}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, slab);
    EXPECT_NEAR(hit->distance, 50.0f, 1e-4f);
    EXPECT_EQ(hit->normal, Vector3::up());

    Ids found;
    world.OverlapSphere({300, 0, 300}, 1.0f, kAllLayers, found);
    EXPECT_EQ(found, (Ids{slab}));
}

TEST(QueriesFarTest, AStaticColliderWithABrokenPoseHidesNoOther) {
    // Made first, a collider placed at NaN once spoiled the grid's bounds for all that followed.
    PhysicsWorld world;
    world.CreateStaticCollider(SphereCollider(1), {std::numeric_limits<float>::quiet_NaN(), 0, 0});
    const ColliderId box = world.CreateStaticCollider(BoxCollider({1, 1, 1}, true), {5, 1, 5});

    Ids found;
    world.OverlapSphere({5, 1, 5}, 1, kAllLayers, found);
    EXPECT_EQ(found, Ids{box});
    const auto hit = world.Raycast({5, 10, 5}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);
    const BodyId body = world.CreateBody(KinematicAt({5, 1, 5}));
    world.CreateCollider(body, SphereCollider(0.5f));
    // The body sits inside the trigger box, so exactly one event is due; the collider at NaN must
    // not add another.
    world.Step();
    ASSERT_EQ(world.contactEvents().size(), 1u);
    EXPECT_EQ(world.contactEvents()[0].kind, ContactKind::TriggerEnter);
}

TEST(QueriesFarTest, RaysOverFewCellsFindTheNearestWhereverItIsFiled) {
    // Small props at x 0, 40 and 80, a tower too large for the finest cells at x 60, and a prop
    // far off, which leaves so few cells over so wide an area that a ray looks at all of them,
    // in no order along it.
    PhysicsWorld world;
    world.CreateStaticCollider(SphereCollider(1), {100000, 1, 100000});
    const ColliderId first = world.CreateStaticCollider(SphereCollider(1), {0, 1, 0});
    world.CreateStaticCollider(SphereCollider(1), {40, 1, 0});
    const ColliderId last = world.CreateStaticCollider(SphereCollider(1), {80, 1, 0});
    const ColliderId tower = world.CreateStaticCollider(BoxCollider({6, 8, 6}), {60, 8, 0});
    struct Ray {
        Vector3 origin;
        Vector3 direction;
        ColliderId nearest;
        float distance;
    };
    // Distances run to the near surface: 100 - 81 = 19 and -20 to -1 for the props, 75 - 66 = 9
    // and 50 to 54 for the tower, whose sides are at x 54 and 66. Each ray also has colliders
    // further along, so taking the first hit found instead of the nearest would fail.
    for (const Ray& ray :
         {Ray{{100, 1, 0}, {-1, 0, 0}, last, 19.0f}, Ray{{75, 1, 0}, {-1, 0, 0}, tower, 9.0f},
          Ray{{-20, 1, 0}, {1, 0, 0}, first, 19.0f}, Ray{{50, 1, 0}, {1, 0, 0}, tower, 4.0f}}) {
        const auto hit = world.Raycast(ray.origin, ray.direction);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, ray.nearest) << ray.origin.x;
        EXPECT_NEAR(hit->distance, ray.distance, 1e-4f) << ray.origin.x;
    }
}

}  // namespace
}  // namespace ma
