#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "platform/physics/Aabb.h"

namespace ma {
namespace {

// The probe's vector test gives the plain test's answer, on the edges too: boxes that only
// touch, NaN, infinities and signed zeros; and its count of one or none.
TEST(AabbProbeTest, AgreesWithOverlapsOnEdgesAndAtRandom) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const Aabb unit{{0, 0, 0}, {1, 1, 1}};
    const Aabb boxes[] = {
        unit,
        {{1, 0, 0}, {2, 1, 1}},                   // touches a face
        {{1, 1, 1}, {2, 2, 2}},                   // touches a corner
        {{0, 1.0001f, 0}, {1, 2, 1}},             // just apart in y
        {{0.5f, 0.5f, -3}, {0.6f, 0.6f, -0.0f}},  // touches at z = -0
        {{kNaN, 0, 0}, {1, 1, 1}},
        {{0, 0, 0}, {1, 1, kNaN}},
        {{0, 0, kNaN}, {1, 1, 1}},  // the coordinates both of the probe's loads read
        {{0, 0, 0}, {kNaN, 1, 1}},
        {{-kInfinity, -kInfinity, -kInfinity}, {kInfinity, kInfinity, kInfinity}},
        {{kInfinity, 0, 0}, {kInfinity, 1, 1}},
        {{2, 2, 2}, {1, 1, 1}},  // inverted
    };
    for (const Aabb& a : boxes) {
        const AabbProbe probe(a);
        for (const Aabb& b : boxes) {
            EXPECT_EQ(probe.Overlaps(b), a.Overlaps(b));
            EXPECT_EQ(probe.OverlapCount(b), a.Overlaps(b) ? 1u : 0u);
        }
    }

    std::mt19937 random(5);
    std::uniform_int_distribution<int> grid(-3, 3);  // small integers meet exactly, often
    auto corner = [&] {
        return Vector3{static_cast<float>(grid(random)), static_cast<float>(grid(random)),
                       static_cast<float>(grid(random))};
    };
    for (int i = 0; i < 20000; ++i) {
        const Aabb a{corner(), corner()};
        const Aabb b{corner(), corner()};
        ASSERT_EQ(AabbProbe(a).Overlaps(b), a.Overlaps(b)) << i;
        ASSERT_EQ(AabbProbe(a).OverlapCount(b), a.Overlaps(b) ? 1u : 0u) << i;
    }
}

}  // namespace
}  // namespace ma
