/*
 * Checks how values of different types are blended: whole numbers, vectors, colours and rotations,
 * along with relative, from and alpha tweens and custom eases. Each test starts tweens on local
 * variables, steps to a point where the blend can be worked out by hand, and compares. Two rules
 * run through the tests: the final value is exactly the one asked for, and the start is what the
 * getter returns when the tween starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenTestSupport.h"

namespace ma::test {
namespace {

using TweenValuesTest = TweenFixture;

TEST_F(TweenValuesTest, WholeNumberCountUpsRoundHalvesAwayFromZero) {
    struct Case {
        int from;
        int to;
        std::vector<int> shown;  // per frame of a quarter of the tween
    };
    // Halves go away from zero on both sides: 1.5 shows 2 and -1.5 shows -2. The last case needs
    // more than float precision, since floats near two billion are 128 apart and could not show a
    // step of 25.
    const Case cases[] = {
        {0, 3, {1, 2, 2, 3}},        // 0.75, 1.5, 2.25, 3
        {0, -3, {-1, -2, -2, -3}},   // mirrored
        {10, 12, {11, 11, 12, 12}},  // 10.5 shows 11
        {2'000'000'000,
         2'000'000'100,
         {2'000'000'025, 2'000'000'050, 2'000'000'075, 2'000'000'100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        int value = c.from;
        engine.To(Get(value), Set(value), c.to, 0.2f);
        for (int shown : c.shown) {
            Frames(1, 50'000);
            EXPECT_EQ(value, shown);
        }
    }
}

TEST_F(TweenValuesTest, EveryValueTypeEndsOnItsEndValueExactly) {
    Vector2 v2{0.1f, 0.2f};
    Vector3 v3{0.3f, 0.4f, 0.5f};
    Color color{0.1f, 0.2f, 0.3f, 0.4f};
    Quaternion rotation = Quaternion::Euler(10, 20, 30);
    const Vector2 v2End{0.7f, -0.3f};
    const Vector3 v3End{-0.9f, 0.33f, 7.1f};
    const Color colorEnd{0.9f, 0.8f, 0.7f, 0.6f};
    const Quaternion rotationEnd = Quaternion::Euler(40, 50, 60);
    // Elastic and back curves overshoot on the way, and a computed last step could miss the target
    // by a rounding error. The end values must come out exact all the same.
    engine.To(Get(v2), Set(v2), v2End, 0.3f).SetEase(Ease::OutElastic);
    engine.To(Get(v3), Set(v3), v3End, 0.3f).SetEase(Ease::InOutBack);
    engine.To(Get(color), Set(color), colorEnd, 0.3f).SetEase(Ease::InSine);
    engine.To(Get(rotation), Set(rotation), rotationEnd, 0.3f).SetEase(Ease::OutBack);
    // 15 frames of 0.02 s are the full 0.3 s, so all four tweens end on the last one.
    Frames(15);
    EXPECT_EQ(v2.x, v2End.x);
    EXPECT_EQ(v2.y, v2End.y);
    EXPECT_EQ(v3.x, v3End.x);
    EXPECT_EQ(v3.y, v3End.y);
    EXPECT_EQ(v3.z, v3End.z);
    EXPECT_EQ(color, colorEnd);
    EXPECT_EQ(rotation.x, rotationEnd.x);
    EXPECT_EQ(rotation.w, rotationEnd.w);
}

TEST_F(TweenValuesTest, RotationsTurnAlongTheShorterWay) {
    Quaternion rotation = Quaternion::identity();
    engine.To(Get(rotation), Set(rotation), Quaternion::Euler(0, 90, 0), 0.2f);
    Frames(5);
    // Half of the duration gives half of the angle.
    EXPECT_EQ(rotation, Quaternion::Euler(0, 45, 0));
    // 350 degrees is 10 degrees the other way round.
    Quaternion short_way = Quaternion::identity();
    engine.To(Get(short_way), Set(short_way), Quaternion::Euler(0, 350, 0), 0.2f);
    Frames(5);
    // Half of the 10 degrees backward. The long way round would stand at 175.
    EXPECT_EQ(short_way, Quaternion::Euler(0, -5, 0));
}

TEST_F(TweenValuesTest, RelativeAndFromUseTheValueReadAtTheStart) {
    float relative = 2.0f;
    // The end is the start value plus 3. The start is read as 4 when the delay ends, giving 7;
    // read at creation, it would give 5.
    engine.To(Get(relative), Set(relative), 3.0f, 0.1f).SetRelative().SetDelay(0.04f);
    relative = 4.0f;  // read when the delay ends
    float from = 7.0f;
    // From turns the tween around: it starts at the given 1 and ends on 7, the value the variable
    // held.
    engine.To(Get(from), Set(from), 1.0f, 0.1f).From();
    Frames(1);
    EXPECT_FLOAT_EQ(from, 2.2f);  // 0.2 of the way from 1 to 7
    // Eight frames in all make 0.16 s, enough for the delay of 0.04 and the duration of 0.1.
    Frames(7);
    EXPECT_EQ(relative, 7.0f);
    EXPECT_EQ(from, 7.0f);
}

TEST_F(TweenValuesTest, AlphaTweensKeepTheColourAsItIsAtEachStep) {
    Color color{1.0f, 0.0f, 0.0f, 0.0f};
    engine.ToAlpha(Get(color), Set(color), 1.0f, 0.1f);
    Frames(2);
    // The tween is at 0.4 of its way here. It must read the colour afresh at each step and replace
    // only alpha; blending from a colour stored at the start would set green back to 0.
    color.g = 0.5f;  // someone else changes the colour meanwhile
    Frames(3);
    EXPECT_EQ(color, (Color{1.0f, 0.5f, 0.0f, 1.0f}));
}

TEST_F(TweenValuesTest, TheDefaultEaseAndCustomCurvesApply) {
    // Replaces the fixture's linear default before the tweens are made; with linear the first
    // value below would be 0.5.
    engine.defaultEase = Ease::InQuad;
    float byDefault = 0.0f;
    float custom = 0.0f;
    float reset = 0.0f;
    engine.To(Get(byDefault), Set(byDefault), 1.0f, 0.2f);
    engine.To(Get(custom), Set(custom), 1.0f, 0.2f).SetEase([](float t) { return t * t * t; });
    // The later ease must replace the custom curve completely. If the constant curve stayed in
    // use, the value would still be 0.
    engine.To(Get(reset), Set(reset), 1.0f, 0.2f)
        .SetEase([](float) { return 0.0f; })
        .SetEase(Ease::OutQuad);
    // Half time, so each result is its curve at 0.5: 0.5 squared, 0.5 cubed, and 1 minus 0.5
    // squared.
    Frames(5);
    EXPECT_FLOAT_EQ(byDefault, 0.25f);
    EXPECT_FLOAT_EQ(custom, 0.125f);
    EXPECT_FLOAT_EQ(reset, 0.75f);
}

}  // namespace
}  // namespace ma::test
