/*
 * Does the arithmetic for the value types a tween can drive: blending two ends, adding an offset
 * and moving both ends on by whole loops. Vectors and colours blend and shift component by
 * component through the float overloads. Integers are computed in double and clamped on the way
 * back, while quaternions compose by multiplication and need unit length.
 */
#include "platform/tween/TweenValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ma {

namespace {

// Casting an out-of-range double to int is undefined, so both limits are tested first. The negated
// comparison also catches NaN, which gives the lowest int. The cast drops fractions, so callers
// round first or pass whole values.
int SaturateInt(double value) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (!(value >= lo)) return std::numeric_limits<int>::min();
    if (value > hi) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

Quaternion Scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}
Quaternion Sum(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// q raised to a whole power: the same axis, `power` times the angle.
Quaternion Power(Quaternion q, std::int64_t power) {
    const float sine = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // With almost no turn there is no axis to divide by below.
    if (sine < 1e-7f) return Quaternion::identity();
    const double angle = 2.0 * std::atan2(static_cast<double>(sine), static_cast<double>(q.w));
    // Quaternions store half the angle. A quarter turn to the power 3 has a half angle of 135
    // degrees, which is a 270 degree turn; power 0 gives the identity.
    const double half = angle * static_cast<double>(power) / 2.0;
    const float s = static_cast<float>(std::sin(half)) / sine;
    return {q.x * s, q.y * s, q.z * s, static_cast<float>(std::cos(half))};
}

}  // namespace

float TweenLerp(float from, float to, float eased) {
    if (eased == 0.0f) return from;
    if (eased == 1.0f) return to;
    return from + (to - from) * eased;
}

int TweenLerp(int from, int to, float eased) {
    if (eased == 0.0f) return from;
    if (eased == 1.0f) return to;
    // The difference of two ints can exceed int, as from -2000000000 to 2000000000, so it is taken
    // in double.
    const double value = from + (static_cast<double>(to) - from) * static_cast<double>(eased);
    return SaturateInt(std::round(value));
}

Vector2 TweenLerp(Vector2 from, Vector2 to, float eased) {
    return {TweenLerp(from.x, to.x, eased), TweenLerp(from.y, to.y, eased)};
}

Vector3 TweenLerp(Vector3 from, Vector3 to, float eased) {
    return {TweenLerp(from.x, to.x, eased), TweenLerp(from.y, to.y, eased),
            TweenLerp(from.z, to.z, eased)};
}

Color TweenLerp(Color from, Color to, float eased) {
    return {TweenLerp(from.r, to.r, eased), TweenLerp(from.g, to.g, eased),
            TweenLerp(from.b, to.b, eased), TweenLerp(from.a, to.a, eased)};
}

// Unlike Quaternion::Slerp this does not clamp, so overshooting curves swing past the end.
Quaternion TweenLerp(Quaternion from, Quaternion to, float eased) {
    if (eased == 0.0f) return from;
    if (eased == 1.0f) return to;
    float cosine = Quaternion::Dot(from, to);
    // A quaternion and its negation are the same rotation; flipping one end picks the shorter arc.
    if (cosine < 0.0f) {
        to = Scaled(to, -1.0f);
        cosine = -cosine;
    }
    // For nearly equal rotations the sine below approaches zero, so a straight blend, brought back
    // to unit length, replaces the division.
    if (cosine > 0.9995f) {
        return Sum(from, Scaled(Sum(to, Scaled(from, -1.0f)), eased)).normalized();
    }
    const float theta = std::acos(std::min(cosine, 1.0f));
    const float sine = std::sin(theta);
    // With theta at 60 degrees, progress 0.5 weighs both ends about 0.577. Progress 1.5 gives
    // about -0.577 and 1.155, which carries the turn past the end.
    const float wFrom = std::sin((1.0f - eased) * theta) / sine;
    const float wTo = std::sin(eased * theta) / sine;
    return Sum(Scaled(from, wFrom), Scaled(to, wTo)).normalized();
}

float TweenAdd(float base, float by) {
    return base + by;
}
int TweenAdd(int base, int by) {
    return SaturateInt(static_cast<double>(base) + by);
}
Vector2 TweenAdd(Vector2 base, Vector2 by) {
    return base + by;
}
Vector3 TweenAdd(Vector3 base, Vector3 by) {
    return base + by;
}
Quaternion TweenAdd(Quaternion base, Quaternion by) {
    // The offset multiplies on the right, the same side as the step in TweenShift.
    return (base * by).normalized();
}
Color TweenAdd(Color base, Color by) {
    return {base.r + by.r, base.g + by.g, base.b + by.b, base.a + by.a};
}

void TweenShift(float& from, float& to, std::int64_t loops) {
    // Taken before either end moves, so both shift equally: 0 to 10 with 2 loops becomes 20 to 30.
    const float change = (to - from) * static_cast<float>(loops);
    from += change;
    to += change;
}

void TweenShift(int& from, int& to, std::int64_t loops) {
    const double change = (static_cast<double>(to) - from) * static_cast<double>(loops);
    // Each end saturates on its own, so the span shrinks at the limit: 0 to 1000000000 with 2
    // loops becomes 2000000000 to 2147483647.
    from = SaturateInt(from + change);
    to = SaturateInt(to + change);
}

void TweenShift(Vector2& from, Vector2& to, std::int64_t loops) {
    TweenShift(from.x, to.x, loops);
    TweenShift(from.y, to.y, loops);
}

void TweenShift(Vector3& from, Vector3& to, std::int64_t loops) {
    TweenShift(from.x, to.x, loops);
    TweenShift(from.y, to.y, loops);
    TweenShift(from.z, to.z, loops);
}

void TweenShift(Color& from, Color& to, std::int64_t loops) {
    TweenShift(from.r, to.r, loops);
    TweenShift(from.g, to.g, loops);
    TweenShift(from.b, to.b, loops);
    TweenShift(from.a, to.a, loops);
}

void TweenShift(Quaternion& from, Quaternion& to, std::int64_t loops) {
    const Quaternion step = (Quaternion::Inverse(from.normalized()) * to.normalized()).normalized();
    // Both ends are built from the original start, so it is copied before `from` is overwritten.
    // The end lies one step further: 0 to 90 degrees with 2 loops becomes 180 to 270.
    const Quaternion start = from;
    from = (start * Power(step, loops)).normalized();
    to = (start * Power(step, loops + 1)).normalized();
}

}  // namespace ma
