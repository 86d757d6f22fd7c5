/*
 * Checks the geometry beneath the physics world directly, without bodies or steps: Collide on
 * pairs of placed shapes and RaycastShape on single ones. A table of hand-worked pairs fixes the
 * normal, the depth and what swapping the two shapes does. Two randomised tests then hold
 * Collide's answer without a manifold against its answer with one, through AnswerAloneCheck, which
 * also counts the outcomes so that a lopsided run fails. The ray test compares distances and
 * normals with exact surface points.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <random>
#include <string>

#include "platform/physics/ShapeCollision.h"
#include "platform/physics/ShapeRaycast.h"
#include "platform/physics/WorldShape.h"

namespace ma {
namespace {

// Normal and depth are read only when the pair overlaps, so the rows that stay apart leave them at
// zero.
struct CollideCase {
    const char* name;
    WorldShape a;
    WorldShape b;
    bool overlaps;
    Vector3 normal;  // from b toward a
    float depth;
};

WorldShape Sphere(Vector3 c, float r) {
    return WorldShape::Make(ColliderShape::Sphere(r), c, {});
}
WorldShape Box(Vector3 c, Vector3 he, Quaternion q = {}) {
    return WorldShape::Make(ColliderShape::Box(he), c, q);
}
WorldShape Capsule(Vector3 c, float r, float h, Quaternion q = {}) {
    return WorldShape::Make(ColliderShape::Capsule(r, h), c, q);
}

// These two have to stand above kCases, which uses them while it is being initialised; within one
// source file that happens from top to bottom.
const float kHalfRoot2 = std::sqrt(0.5f);
const Quaternion kLying = Quaternion::Euler(0, 0, 90);  // capsule axis along x

// Depth is how far a must move along the normal to come free. On the box's edge the sphere's
// centre is 0.5 out along x and y, 0.707 from the edge, so a radius of 1 leaves 0.293. A centre
// inside the box adds its way out to the radius: 0.1 + 0.5 = 0.6 for the sphere at height 0.9. The
// capsule through the box has its axis 0.2 below the top, which gives 0.2 + 0.5 = 0.7.
const CollideCase kCases[] = {
    {"SphereSphere", Sphere({1.5f, 0, 0}, 1), Sphere({}, 1), true, {1, 0, 0}, 0.5f},
    {"SpheresApart", Sphere({2.01f, 0, 0}, 1), Sphere({}, 1), false, {}, 0},
    {"SphereOnBoxFace", Sphere({0, 1.8f, 0}, 1), Box({}, {1, 1, 1}), true, {0, 1, 0}, 0.2f},
    {"SphereOnBoxEdge",
     Sphere({1.5f, 1.5f, 0}, 1),
     Box({}, {1, 1, 1}),
     true,
     {kHalfRoot2, kHalfRoot2, 0},
     1 - std::sqrt(0.5f)},
    {"SphereNearBoxCorner", Sphere({1.6f, 1.6f, 1.6f}, 1), Box({}, {1, 1, 1}), false, {}, 0},
    {"SphereCentreInsideBox",
     Sphere({0, 0.9f, 0}, 0.5f),
     Box({}, {1, 1, 1}),
     true,
     {0, 1, 0},
     0.6f},
    {"SphereBesideTurnedBox",
     Sphere({0, 0, 1.8f}, 0.5f),
     Box({}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)),
     true,
     {0, 0, 1},
     0.5f - (1.8f - std::sqrt(2.0f))},
    {"SphereOnCapsuleSide", Sphere({0, 0, 1.2f}, 0.5f), Capsule({}, 1, 4), true, {0, 0, 1}, 0.3f},
    {"SphereOverCapsuleCap", Sphere({0, 2.4f, 0}, 0.5f), Capsule({}, 1, 4), true, {0, 1, 0}, 0.1f},
    {"CrossedCapsules",
     Capsule({0, 1.5f, 0}, 1, 4, kLying),
     Capsule({}, 1, 4, Quaternion::Euler(90, 0, 0)),
     true,
     {0, 1, 0},
     0.5f},
    {"CapsuleLyingOnBox",
     Capsule({0.3f, 1.3f, 0}, 0.5f, 3, kLying),
     Box({}, {1, 1, 1}),
     true,
     {0, 1, 0},
     0.2f},
    {"CapsuleEndNearBoxEdge",
     Capsule({1.8f, 1.3f, 0}, 0.5f, 2.0f, kLying),
     Box({}, {1, 1, 1}),
     true,
     {kHalfRoot2, kHalfRoot2, 0},
     0.5f - 0.3f * std::sqrt(2.0f)},
    {"CapsuleAboveBox", Capsule({0, 1.6f, 0}, 0.5f, 3, kLying), Box({}, {1, 1, 1}), false, {}, 0},
    {"CapsuleThroughBox",
     Capsule({0, 0.8f, 0}, 0.5f, 6, kLying),
     Box({}, {3, 1, 3}),
     true,
     {0, 1, 0},
     0.7f},
    {"BoxStackedOnBox", Box({0.2f, 1.9f, 0}, {1, 1, 1}), Box({}, {1, 1, 1}), true, {0, 1, 0}, 0.1f},
    {"TurnedBoxOnBox",
     Box({0, 1.9f, 0}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)),
     Box({}, {2, 1, 2}),
     true,
     {0, 1, 0},
     0.1f},
    {"TurnedBoxesCornerToCorner",
     Box({2.9f, 0, 0}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)),
     Box({}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)),
     false,
     {},
     0},
    {"BoxCornerIntoTurnedBox",
     Box({2.3f, 0, 0}, {1, 1, 1}),
     Box({}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)),
     true,
     {1, 0, 0},
     std::sqrt(2.0f) + 1 - 2.3f},
};

class CollideTest : public ::testing::TestWithParam<CollideCase> {};

TEST_P(CollideTest, OverlapNormalAndDepthBothWaysRound) {
    const CollideCase& c = GetParam();
    ContactManifold m;
    ASSERT_EQ(Collide(c.a, c.b, &m), c.overlaps);
    // Without a manifold to fill, the yes or no must stay the same.
    EXPECT_EQ(Collide(c.a, c.b, nullptr), c.overlaps);
    if (!c.overlaps) return;
    // The dot product of two unit vectors is 1 only when they point the same way, so one check
    // covers all three components.
    EXPECT_NEAR(Vector3::Dot(m.normal, c.normal), 1.0f, 1e-4f);
    EXPECT_NEAR(m.depth, c.depth, 2e-4f);

    ContactManifold swapped;
    // Swapping the shapes turns the normal round and leaves the depth alone.
    ASSERT_TRUE(Collide(c.b, c.a, &swapped));
    EXPECT_NEAR(Vector3::Dot(swapped.normal, -c.normal), 1.0f, 1e-4f);
    EXPECT_NEAR(swapped.depth, c.depth, 2e-4f);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CollideTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two boxes checked for the answer alone against the full test, both ways round, and counted by
// the full test's answer.
struct AnswerAloneCheck {
    int overlapping = 0;
    int apart = 0;

    // Counts the pair once, by the full answer for a against b. Swapped, the short answer is held
    // against the swapped full one and not against the first, so each order is judged on its own.
    bool Agree(const WorldShape& a, const WorldShape& b) {
        ContactManifold m;
        const bool full = Collide(a, b, &m);
        (full ? overlapping : apart) += 1;
        return Collide(a, b, nullptr) == full && Collide(b, a, nullptr) == Collide(b, a, &m);
    }
};

// The answer alone is worked out apart from the full test for two boxes; the two must agree on
// every pair, those that barely touch or barely miss most of all.
TEST(CollideTest, BoxesAnswerAloneAgreesWithTheFullTest) {
    // The fixed seed repeats the same pairs on every run of one build. Another standard library
    // may draw others, as the distributions' results are not laid down by the standard, so the
    // counts at the end are loose lower limits.
    std::mt19937 random(11u);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    std::uniform_real_distribution<float> half(0.1f, 2.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> reach(0.5f, 4.0f);
    AnswerAloneCheck pairs;
    for (int i = 0; i < 20000; ++i) {
        // Direction and distance are drawn separately. Centres 0.5 to 4 apart, with half extents
        // from 0.1 to 2, give deep overlaps as well as clear gaps.
        const Vector3 offset = Vector3{unit(random), unit(random), unit(random)}.normalized();
        const WorldShape a = Box(offset * reach(random), {half(random), half(random), half(random)},
                                 Quaternion::Euler(angle(random), angle(random), angle(random)));
        // Every second b keeps its axes along the world's; the others are turned about two axes.
        const WorldShape b =
            Box({}, {half(random), half(random), half(random)},
                i % 2 ? Quaternion::Euler(angle(random), angle(random), 0) : Quaternion{});
        ASSERT_TRUE(pairs.Agree(a, b)) << "pair " << i;
    }
    // Both answers came up often.
    EXPECT_GT(pairs.overlapping, 2000);
    EXPECT_GT(pairs.apart, 2000);
}

// Boxes turned alike, a quarter turn apart or all but so (edges parallel or nearly), far from
// the origin, overlapping deeply, barely, or not at all: the answer alone still agrees with the
// full test, which leaves out the axes of parallel edges.
TEST(CollideTest, BoxesAnswerAloneAgreesOnParallelEdgesAndFarOff) {
    std::mt19937 random(12u);
    std::uniform_real_distribution<float> half(0.1f, 3.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_int_distribution<int> quarter(0, 3);
    std::uniform_real_distribution<float> tiny(-0.05f, 0.05f);
    const Vector3 origins[] = {{}, {350.0f, 0.7f, -300.0f}, {-4000.0f, 2.0f, 2500.0f}};
    AnswerAloneCheck pairs;
    // The remainders of i mix the special cases: every third pair shares an origin, every fourth
    // turns b and every fifth turns a by up to 0.05 degrees off a quarter turn, and every seventh
    // tilts a slightly about x and z as well.
    for (int i = 0; i < 30000; ++i) {
        const Vector3 origin = origins[i % 3];
        const Vector3 ha{half(random), half(random), half(random)};
        const Vector3 hb{half(random), half(random), half(random)};
        const float yawB =
            90.0f * static_cast<float>(quarter(random)) + (i % 4 == 0 ? tiny(random) : 0);
        const float yawA =
            90.0f * static_cast<float>(quarter(random)) + (i % 5 == 0 ? tiny(random) : 0);
        const Quaternion qa = i % 7 == 0 ? Quaternion::Euler(tiny(random), yawA, tiny(random))
                                         : Quaternion::AngleAxis(yawA, Vector3::up());
        const Quaternion qb = Quaternion::AngleAxis(yawB, Vector3::up());
        // Offsets along x and z up to the sum of the largest half extents, so that touching,
        // barely apart and deep overlaps all come up.
        const float reach = std::max({ha.x, ha.z}) + std::max({hb.x, hb.z});
        // The height offset is at most half the sum of the half heights, so level boxes always
        // overlap in y and the outcome is decided along x and z.
        Vector3 offset{unit(random) * reach, unit(random) * 0.5f * (ha.y + hb.y),
                       unit(random) * reach};
        // Puts the centres exactly the sum of the x half extents apart, so that rounding can tip
        // the answer either way. The same remainder picks the second origin, so these pairs lie
        // some 460 m out, where floats are coarser.
        if (i % 3 == 1) offset.x = (i % 2 ? 1.0f : -1.0f) * (ha.x + hb.x);  // faces meet
        const WorldShape a = Box(origin + offset, ha, qa);
        const WorldShape b = Box(origin, hb, qb);
        ASSERT_TRUE(pairs.Agree(a, b)) << "pair " << i;
    }
    // Guards against a change to the ranges that would leave nearly all pairs on one side and the
    // agreement proving little.
    EXPECT_GT(pairs.overlapping, 5000);
    EXPECT_GT(pairs.apart, 2000);
}

TEST(ShapeRaycastTest, HitsEachShapeOnItsSurface) {
    // The ray runs at height 0.5, so it meets the unit sphere at x -√0.75, about -0.866, after
    // 4.134. The box turned by 45 degrees has its face where the sizes of x and y add up to 1.414,
    // so it is met at x -0.914. The lying capsule's cap is centred at x -1, which brings the hit 1
    // nearer than on the sphere.
    struct Case {
        WorldShape shape;
        float distance;
        Vector3 normal;
    };
    // A ray from (-5, 0.5, 0) along +x.
    const Case cases[] = {
        {Sphere({}, 1), 5 - std::sqrt(0.75f), {-std::sqrt(0.75f), 0.5f, 0}},
        {Box({}, {1, 1, 1}), 4, {-1, 0, 0}},
        {Box({}, {1, 1, 1}, Quaternion::Euler(0, 0, 45)),
         5 - (std::sqrt(2.0f) - 0.5f),
         {-kHalfRoot2, kHalfRoot2, 0}},
        {Capsule({}, 1, 4), 4, {-1, 0, 0}},
        {Capsule({}, 1, 4, kLying), 5 - 1 - std::sqrt(0.75f), {-std::sqrt(0.75f), 0.5f, 0}},
    };
    for (const Case& c : cases) {
        float distance = 0;
        Vector3 normal;
        ASSERT_TRUE(RaycastShape(c.shape, {-5, 0.5f, 0}, {1, 0, 0}, 100, distance, normal));
        EXPECT_NEAR(distance, c.distance, 1e-4f);
        EXPECT_NEAR(Vector3::Dot(normal, c.normal.normalized()), 1.0f, 1e-4f);
        // A range that ends 0.01 before the surface finds nothing, nor does a ray pointing away.
        EXPECT_FALSE(
            RaycastShape(c.shape, {-5, 0.5f, 0}, {1, 0, 0}, c.distance - 0.01f, distance, normal));
        EXPECT_FALSE(RaycastShape(c.shape, {-5, 0.5f, 0}, {-1, 0, 0}, 100, distance, normal));
        // This origin lies inside every shape in the table, and a ray that starts inside does not
        // hit the shape it leaves.
        EXPECT_FALSE(RaycastShape(c.shape, {0, 0.5f, 0}, {1, 0, 0}, 100, distance, normal));
    }
}

}  // namespace
}  // namespace ma
