/*
 * Pins the results of the scalar helpers for rounding, wrapping, stepping, interpolating and
 * comparing at inputs where a plausible rewrite would differ, such as halves, negatives and
 * zero-length ranges. The tests pass constants to free functions, so they share no state and can
 * run in any order.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace ma {
namespace {

TEST(NumbersTest, RoundToIntRoundsHalvesToEven) {
    // NaN and values beyond int have rows of their own because a plain cast of them is undefined:
    // NaN must give 0 and 1e20 must stop at INT_MAX.
    const struct {
        float value;
        int expected;
    } cases[] = {
        {2.5f, 2},  {3.5f, 4},          {-2.5f, -2},      {-3.5f, -4},       {0.5f, 0},
        {-0.5f, 0}, {1.5f, 2},          {2.4999998f, 2},  {2.6f, 3},         {-2.6f, -3},
        {7.0f, 7},  {std::nanf(""), 0}, {1e20f, INT_MAX}, {-1e20f, INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
}

TEST(NumbersTest, RepeatPingPongAndDeltaAngleWrap) {
    EXPECT_FLOAT_EQ(Repeat(5.5f, 2.0f), 1.5f);
    // std::fmod would keep the sign and give -0.5; wrapping has to land in [0, 2).
    EXPECT_FLOAT_EQ(Repeat(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Repeat(4.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(PingPong(1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(PingPong(4.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
}

TEST(NumbersTest, MovesAndInterpolations) {
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
    EXPECT_FLOAT_EQ(InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    // A range of zero length gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.1f), -1.0f);
}

TEST(NumbersTest, ApproximatelyIsRelativeWithATinyAbsoluteFloor) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    // Off by about 5e-4, yet equal, because the relative gap is 5e-7; the next line's relative gap
    // of 1e-5 is too wide.
    EXPECT_TRUE(Approximately(1000.0f, 1000.0005f));
    EXPECT_FALSE(Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Approximately(0.0f, 1e-30f));
}

}  // namespace
}  // namespace ma
