/*
 * Checks the random generator in two ways: exact draws for known seeds, and the bounds and spread
 * of many draws for ranges, discs and spheres. Each test owns its generators and seeds them with
 * constants, so a statistical check gives the same result on each run instead of failing now and
 * then.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>

#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace ma {
namespace {

// The published first outputs of PCG32 for seed 42 on stream 54: any platform or compiler that
// draws differently fails here.
TEST(RandomTest, MatchesTheGeneratorsReferenceOutput) {
    Random random(42);
    for (std::uint32_t expected :
         {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
        EXPECT_EQ(random.NextUInt(), expected);
}

TEST(RandomTest, SameSeedGivesTheSameDraws) {
    Random a(1234);
    Random b(99);
    // Reseeding must erase the state left by the first seed, so this generator has to match one
    // built with 1234.
    b.Seed(1234);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        EXPECT_EQ(a.Range(-5.0f, 5.0f), b.Range(-5.0f, 5.0f));
    }
    Random c(1235);
    Random d(1234);
    int same = 0;
    // Two unrelated 32-bit draws match about once in four billion, so even a few matches in 100
    // would mean that neighbouring seeds give related sequences.
    for (int i = 0; i < 100; ++i) same += c.NextUInt() == d.NextUInt() ? 1 : 0;
    EXPECT_LT(same, 3);
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
        ASSERT_EQ(random.Range(0, 1), 0);
        // This range spans 2^32 - 1 values, more than an int can hold, so a width computed in int
        // would overflow.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomTest, EmptyIntegerRangeGivesTheLowerBoundWithoutADraw) {
    Random random(7);
    // A twin with the same seed that draws nothing: if the empty ranges had used up a draw, the
    // next outputs would differ.
    Random untouched(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.NextUInt(), untouched.NextUInt());
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    Random random(11);
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Range(0.1f, 0.7f);
        ASSERT_GE(value, 0.1f);
        ASSERT_LE(value, 0.7f);
        const float reversed = random.Range(5.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 5.0f);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

// Seeds whose first draw is the lowest and the highest of the 2^24 float steps.
TEST(RandomTest, FloatRangeReachesBothEndsExactly) {
    constexpr std::uint64_t kLowestFirstDraw = 7926344;
    constexpr std::uint64_t kHighestFirstDraw = 72881006;
    EXPECT_EQ(Random(kLowestFirstDraw).Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(Random(kHighestFirstDraw).Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(Random(kHighestFirstDraw).Value(), 1.0f);
    EXPECT_EQ(Random(kLowestFirstDraw).Value(), 0.0f);
    // With the bounds reversed, the highest draw still gives the second argument, here the smaller
    // number.
    EXPECT_EQ(Random(kHighestFirstDraw).Range(5.0f, 2.0f), 2.0f);
}

TEST(RandomTest, DiscPointsAreInsideAndUniformByArea) {
    Random random(3);
    constexpr int kDraws = 40000;
    double sumX = 0, sumY = 0;
    int innerHalf = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vector2 p = random.InsideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        sumX += p.x;
        sumY += p.y;
        // Squared length below 0.25 means a radius below 0.5. Picking the radius evenly would put
        // half of the points there and fail the check below.
        innerHalf += p.sqrMagnitude() < 0.25f ? 1 : 0;
    }
    EXPECT_NEAR(sumX / kDraws, 0.0, 0.01);
    EXPECT_NEAR(sumY / kDraws, 0.0, 0.01);
    // A quarter of the disc's area lies within radius 0.5.
    EXPECT_NEAR(static_cast<double>(innerHalf) / kDraws, 0.25, 0.01);
}

TEST(RandomTest, SpherePointsAreInsideOrOnTheSphere) {
    Random random(5);
    constexpr int kDraws = 40000;
    int innerHalf = 0;
    double sumZ = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 inside = random.InsideUnitSphere();
        ASSERT_LE(inside.sqrMagnitude(), 1.0f);
        innerHalf += inside.sqrMagnitude() < 0.25f ? 1 : 0;
        const Vector3 on = random.OnUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-6f);
        sumZ += on.z;
    }
    // Volume grows with the cube of the radius, so the inner half holds 0.5^3 = 0.125 of the
    // points. With 40000 draws the typical error is about 0.002, well within the tolerance.
    EXPECT_NEAR(static_cast<double>(innerHalf) / kDraws, 0.125, 0.01);
    EXPECT_NEAR(sumZ / kDraws, 0.0, 0.01);
}

}  // namespace
}  // namespace ma
