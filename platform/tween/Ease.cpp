/*
 * Maps linear progress to eased progress. Evaluate settles both ends itself and passes values
 * strictly between 0 and 1 to the curve helpers. In most families the out form is the in form
 * turned half a turn about the middle, and the in-out form plays the in form and then the out
 * form, each at double speed and half height. Overshoot and period matter only to the elastic,
 * back and flash curves, and their meaning changes with the family.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace ma {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

float InPower(float t, int power) {
    float r = t;
    for (int i = 1; i < power; ++i) r *= t;
    return r;
}
float OutPower(float t, int power) {
    return 1.0f - InPower(1.0f - t, power);
}
// Both halves meet at 0.5. With power 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125, and t = 0.75 gives
// 1 - 0.125 = 0.875.
float InOutPower(float t, int power) {
    return t < 0.5f ? InPower(2.0f * t, power) / 2.0f
                    : 1.0f - InPower(2.0f - 2.0f * t, power) / 2.0f;
}

// Four pieces of the same parabola, each shifted to its own centre and raised so that neighbours
// meet at 1. Since n equals d * d, the first piece reaches 1 at t = 1/d; the second spans half a
// unit of 1/d either side of its centre, adding 0.25 to its low point of 0.75. Changing n, d or an
// offset alone opens a jump between pieces.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude 1: the curve starts a quarter period into its sine so it leaves 0 (or reaches 1)
// without a jump.
float InElastic(float t, float period) {
    // Zero, negative and NaN periods all fail this test and take the default, which also keeps the
    // divisions by p below from dividing by zero.
    const float p = period > 0.0f ? period : 0.3f;
    const float s = p / 4.0f;
    const float u = t - 1.0f;
    // At t = 1, u is 0 and the sine is at -1, so the result is 1; near t = 0 the factor has shrunk
    // to about 2^-10, or 0.001.
    return -std::exp2(10.0f * u) * std::sin((u - s) * kTwoPi / p);
}
float OutElastic(float t, float period) {
    const float p = period > 0.0f ? period : 0.3f;
    const float s = p / 4.0f;
    return std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}
float InOutElastic(float t, float period) {
    const float p = period > 0.0f ? period : 0.45f;
    const float s = p / 4.0f;
    const float u = 2.0f * t - 1.0f;
    // At the middle u is 0 and wave is -1, so both branches give 0.5 and join without a step.
    const float wave = std::sin((u - s) * kTwoPi / p);
    if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * wave;
    return 0.5f * std::exp2(-10.0f * u) * wave + 1.0f;
}

// Negative while t is below s / (s + 1), about 0.63 for the default overshoot, so callers get
// values outside 0..1.
float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float InOutBack(float t, float s) {
    // Each half is drawn at half height, which would also halve the swing past the ends; the
    // larger factor brings it back to about 10 % for the default overshoot.
    const float k = s * 1.525f;
    const float u = 2.0f * t;
    if (u < 1.0f) return u * u * ((k + 1.0f) * u - k) / 2.0f;
    const float v = u - 2.0f;
    return (v * v * ((k + 1.0f) * v + k) + 2.0f) / 2.0f;
}

// The base curve carries the value from 0 to 1; on top of it `count` humps of |sin| (zero at
// both ends and between flashes) lift it toward 1 or drop it toward 0, reaching it at full
// strength.
float Flash(float base, float t, float overshoot, float period) {
    // The default overshoot of 1.70158 rounds to 2 flashes.
    const long rounded = std::lround(overshoot);
    const float count = rounded < 1 ? 1.0f : static_cast<float>(rounded);
    const float strength = period == 0.0f ? 1.0f : std::clamp(period, -1.0f, 1.0f);
    const float hump = std::abs(std::sin(count * kPi * t));
    // With two flashes on a linear base, t = 0.25 is the top of the first hump: strength 1 gives
    // 0.25 + 0.75 = 1, and strength -1 gives 0.25 - 0.25 = 0.
    if (strength > 0.0f) return base + strength * (1.0f - base) * hump;
    return base + strength * base * hump;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    // The negated comparison sends NaN to 0 as well. Both ends are returned outright because some
    // formulas miss them: the OutExpo one would give 1 - 2^-10, about 0.999, at t = 1.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1.0f - std::cos(kPi * t)) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::exp2(10.0f - 20.0f * t)) / 2.0f;
        case Ease::InCirc:
            // Since t is below 1 here, the value under the root stays non-negative.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f
                       ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                       : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            return InElastic(t, period);
        case Ease::OutElastic:
            return OutElastic(t, period);
        case Ease::InOutElastic:
            return InOutElastic(t, period);
        case Ease::InBack:
            return InBack(t, overshoot);
        case Ease::OutBack:
            return OutBack(t, overshoot);
        case Ease::InOutBack:
            return InOutBack(t, overshoot);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::Flash:
            return Flash(t, t, overshoot, period);
        case Ease::InFlash:
            return Flash(InPower(t, 2), t, overshoot, period);
        case Ease::OutFlash:
            return Flash(OutPower(t, 2), t, overshoot, period);
        case Ease::InOutFlash:
            return Flash(InOutPower(t, 2), t, overshoot, period);
    }
    // Reached only by a value that is not an enumerator, such as a cast integer, which then runs
    // linearly.
    return t;
}

}  // namespace ma
