/*
 * Pins down the easing curves that turn progress from 0 to 1 into an eased value. All curves share
 * the checks at the ends, the classic ones are compared at their midpoint, and the back and flash
 * families get tests of their own because extra parameters shape them.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace ma {
namespace {

// Kept by hand: a new Ease value goes untested until it is added here.
constexpr Ease kAllEases[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,  Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,   Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,  Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,    Ease::OutExpo,    Ease::InOutExpo,  Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc, Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic,
    Ease::InBack,      Ease::OutBack,   Ease::InOutBack,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce, Ease::Flash,     Ease::InFlash,    Ease::OutFlash,   Ease::InOutFlash,
};

TEST(EaseTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Compared exactly, not nearly, so that a finished tween lands on its target with no
        // remainder.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Out-of-range progress is clamped, never extrapolated.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        // The curves that are continuous at the ends approach them without a jump.
        if (ease != Ease::InExpo && ease != Ease::OutExpo && ease != Ease::InOutExpo) {
            // The tolerance leaves room for steep starts: OutCirc is already at about 0.0014 after
            // a step of 1e-6.
            EXPECT_NEAR(Evaluate(ease, 1e-6f), 0.0f, 0.01f);
            EXPECT_NEAR(Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
        }
    }
}

TEST(EaseTest, MiddleValuesMatchTheClassicFormulas) {
    struct Case {
        Ease ease;
        float middle;
    };
    // In and Out variants mirror each other, so their midpoints add up to 1, as with 0.25 and 0.75
    // for the quadratic pair, and the InOut curves pass through 0.5. The flash curves are left to
    // their own test below.
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.29289322f},   {Ease::OutSine, 0.70710678f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.13397460f},   {Ease::OutCirc, 0.86602540f},
        {Ease::InOutCirc, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.middle, 1e-5f);
    }
}

TEST(EaseTest, BackOvershootSetsHowFarTheCurveSwingsPastTheEnd) {
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);  // no overshoot: cubic
    // With overshoot 3 the midpoint is 1 - 4 * 0.125 + 3 * 0.25 = 1.25, against about 1.088 by
    // default.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.5f, 3.0f), Evaluate(Ease::OutBack, 0.5f));
}

// Counts the interior local maxima of the curve on a fine grid.
int Peaks(Ease ease, float overshoot, float period) {
    std::vector<float> v;
    for (int i = 0; i <= 2000; ++i) v.push_back(Evaluate(ease, i / 2000.0f, overshoot, period));
    int peaks = 0;
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        // Strict on the left and loose on the right, so a top sampled as two equal values counts
        // once: in 1, 2, 2, 1 only the first 2 qualifies. The two end samples are never counted.
        if (v[i] > v[i - 1] && v[i] >= v[i + 1]) ++peaks;
    }
    return peaks;
}

TEST(EaseTest, FlashCountsItsFlashesAndReachesTheEndOrStartAtFullStrength) {
    // Overshoot is the number of flashes; positive strength flashes up to the end value.
    EXPECT_EQ(Peaks(Ease::Flash, 3.0f, 1.0f), 3);
    EXPECT_EQ(Peaks(Ease::OutFlash, 5.0f, 1.0f), 5);
    // Three flashes take a third of the progress each, so the first is at its top at 1/6 and over
    // at 1/3, where the value is plain progress again.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f / 3.0f, 3.0f, 1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f / 3.0f, 3.0f, 1.0f), 1.0f / 3.0f, 1e-5f);
    // Negative strength drops back to the start at each flash.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f / 3.0f, 3.0f, -1.0f), 0.0f, 1e-5f);
    // The default parameters give two full flashes; half strength goes half way.
    EXPECT_EQ(Peaks(Ease::InFlash, kDefaultOvershoot, 0.0f), 2);
    // A quarter of the way is the top of the first of two flashes: half strength adds half of the
    // remaining 0.75 to 0.25, giving 0.625.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.25f, 2.0f, 0.5f), 0.25f + 0.5f * 0.75f, 1e-5f);
}

}  // namespace
}  // namespace ma
