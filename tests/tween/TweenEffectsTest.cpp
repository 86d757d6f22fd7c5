/*
 * Checks punch, shake and jump, the effects that move a value away from its path and must still
 * finish exactly on a given value. Bounds and shape are tested with tolerances on the frames in
 * between, the final value with exact equality. Where a whole curve matters, Trace samples it; the
 * other tests step the fixture's clock and look at chosen moments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenTestSupport.h"

namespace ma::test {
namespace {

using TweenEffectsTest = TweenFixture;

// Runs a 0.5 s vector effect in frames of 0.01 s and returns the x of every frame.
template <class Make>
std::vector<float> Trace(TweenEngine& engine, Vector3& value, Make make) {
    // The effect has to exist before the first update, so that the first entry is its value at
    // 0.01 s. The 50 frames then cover the full 0.5 s, which also ends the effect before the
    // caller's variable goes out of scope.
    make();
    std::vector<float> xs;
    for (int i = 0; i < 50; ++i) {
        engine.Update(10'000, 10'000);
        xs.push_back(value.x);
    }
    return xs;
}

TEST_F(TweenEffectsTest, PunchSwingsAroundTheStartAndEndsExactlyOnIt) {
    struct Case {
        int vibrato;
        float elasticity;
        float highest;
        bool passesStart;  // swings back below the start value
    };
    const Case cases[] = {
        {1, 1.0f, 1.5f, false},  // one press and release, as the rank-up punch does
        {10, 1.0f, 1.5f, true},
        {10, 0.0f, 1.5f, false},
    };
    for (const Case& c : cases) {
        // Gives each case its own number in a failure message: 11, 101 and 100.
        SCOPED_TRACE(c.vibrato * 10 + static_cast<int>(c.elasticity));
        Vector3 scale = Vector3::one();
        const std::vector<float> xs = Trace(engine, scale, [&] {
            engine.Punch(Get(scale), Set(scale), Vector3(0.5f, 0.5f, 0.5f), 0.5f, c.vibrato,
                         c.elasticity);
        });
        float highest = 0.0f;
        float lowest = 10.0f;
        // Leaves out the last frame, which is the end value and is checked exactly below.
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            highest = std::max(highest, xs[i]);
            lowest = std::min(lowest, xs[i]);
        }
        // The samples are 0.01 s apart and can miss the very peak of a swing, hence the wide
        // tolerance. A strength of 0.5 on a start of 1 peaks near 1.5.
        EXPECT_NEAR(highest, c.highest, 0.05f);
        // The limit sits a little under 1, so that rounding around the start value does not count
        // as swinging past it.
        EXPECT_EQ(lowest < 0.999f, c.passesStart);
        EXPECT_EQ(scale.x, 1.0f);
        EXPECT_EQ(scale.y, 1.0f);
        EXPECT_EQ(scale.z, 1.0f);
    }
}

TEST_F(TweenEffectsTest, ShakeStaysWithinItsStrengthAndEndsExactlyOnTheStart) {
    const Vector3 start{3.0f, 1.0f, -2.0f};
    Vector3 position = start;
    // A fixed seed keeps the distance check below the same on every run.
    engine.SetRandomSeed(42);
    float furthest = 0.0f;
    bool withinStrength = true;
    // The strength on z is 0, so that axis must not move at all, not even by a rounding error.
    engine.Shake(Get(position), Set(position), Vector3(0.5f, 0.5f, 0.0f), 0.2f, 50).OnUpdate([&] {
        const Vector3 offset = position - start;
        withinStrength = withinStrength && std::abs(offset.x) <= 0.5f &&
                         std::abs(offset.y) <= 0.5f && offset.z == 0.0f;
        furthest = std::max(furthest, offset.magnitude());
    });
    Frames(10);
    EXPECT_TRUE(withinStrength);
    // Shows that the shake moved and that the callback ran; without either, withinStrength would
    // simply keep its initial true.
    EXPECT_GT(furthest, 0.1f);
    EXPECT_EQ(position.x, start.x);
    EXPECT_EQ(position.y, start.y);
    EXPECT_EQ(position.z, start.z);
}

TEST_F(TweenEffectsTest, ShakeDrawsFromTheEngineSourceAndRepeatsWithTheSameSeed) {
    auto run = [&](std::uint64_t seed) {
        // Seeding comes before the shake is made, so that all its random numbers come from the
        // fresh seed.
        engine.SetRandomSeed(seed);
        Vector3 position;
        return Trace(engine, position,
                     [&] { engine.Shake(Get(position), Set(position), 1.0f, 0.5f, 20); });
    };
    // Compares all 50 samples of two runs, not just their ends, which would agree for different
    // seeds too.
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));

    // Without randomness each shake goes straight back the way it came.
    const ShakePath path(Vector3::one(), 1.0f, 5, 0.0f, false, [] { return 0.3f; });
    // Stops the test on a wrong count, since the loop below would check nothing on an empty list.
    ASSERT_EQ(path.points().size(), 5u);
    for (std::size_t i = 1; i < path.points().size(); ++i) {
        EXPECT_EQ(path.points()[i], -path.points()[i - 1]);
    }
}

TEST_F(TweenEffectsTest, JumpArcsOverTheLineAndLandsExactlyOnTheEnd) {
    struct Case {
        int jumps;
        float middleHeight;  // height above the line at half time
    };
    for (const Case& c : {Case{1, 5.0f}, Case{2, 0.0f}}) {
        SCOPED_TRACE(c.jumps);
        Vector3 position{0.0f, 1.0f, 0.0f};
        const Vector3 end{4.0f, 3.0f, 2.0f};
        engine.Jump(Get(position), Set(position), end, 5.0f, c.jumps, 0.4f);
        // Half time, 0.2 of 0.4 s. The straight line from y 1 to 3 is at 2 there: a single jump is
        // at its top, 5 above, while two jumps touch the line between the hops.
        Frames(10);
        EXPECT_FLOAT_EQ(position.x, 2.0f);
        EXPECT_NEAR(position.y, 2.0f + c.middleHeight, 1e-5f);
        Frames(5);
        // At three quarters the line is at 2.5 and the second of two hops is at its top. A single
        // jump is on its way down, so it has no round height to compare.
        if (c.jumps == 2) {
            EXPECT_NEAR(position.y, 2.5f + 5.0f, 1e-5f);
        }
        Frames(5);
        EXPECT_EQ(position.x, end.x);
        EXPECT_EQ(position.y, end.y);
        EXPECT_EQ(position.z, end.z);
    }
}

}  // namespace
}  // namespace ma::test
