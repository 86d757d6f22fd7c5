#pragma once

#include <climits>
#include <cmath>
#include <limits>

namespace ma {

// Points are rounded halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), decided here rather than
// by the floating-point environment's rounding mode. NaN gives 0; values beyond the int range
// saturate instead of overflowing.
inline int RoundToInt(float value) {
    const double x = value;
    if (std::isnan(x)) return 0;
    const double below = std::floor(x);
    const double fraction = x - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

// Truncates toward zero, as a cast does, but NaN gives 0 and values beyond the int range
// saturate instead of being undefined.
inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Where value lies between a and b, clamped to 0..1; 0 when a and b coincide.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Sign(0) is 1: callers use it as a direction and never want a zero step.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Relative tolerance of 1e-6, with an absolute floor of eight times the smallest positive
// (denormal) float: near zero only practically identical values compare equal.
inline bool Approximately(float a, float b) {
    const float relative = 1e-6f * std::fmax(std::fabs(a), std::fabs(b));
    const float absoluteFloor = std::numeric_limits<float>::denorm_min() * 8.0f;
    return std::fabs(b - a) < std::fmax(relative, absoluteFloor);
}

// Wraps t into [0, length]; for non-negative t this is the remainder of t / length.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Goes from 0 up to length and back down, over and over, as t grows.
inline float PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

// Shortest signed difference from current to target, in degrees, within (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

}  // namespace ma
