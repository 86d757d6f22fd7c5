/*
 * Float vector arithmetic for world-space points and directions. Everything passes vectors by
 * value, and apart from the compound assignments operations return new ones, so calls chain
 * freely. Lengths build on sqrMagnitude, which avoids the square root; magnitude, normalized,
 * Distance and MoveTowards take it when a true length is needed.
 */
#pragma once

#include <cmath>

namespace ma {

// A point or direction in world space. Equality follows the game's rule: two vectors are equal
// when the squared length of their difference is below 1e-10.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // No guard against a zero divisor: the components become infinite or NaN, so callers check the
    // length first, as normalized does.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors no longer than 0.00001 yield zero instead of a direction made mostly of rounding
    // noise, so the result has length one or zero.
    Vector3 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    // A tolerance of about 0.00001 in distance: points 0.000005 apart differ by 2.5e-11 squared
    // and count as equal. Equality is therefore not transitive and unsuited to hashing.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: swapping the arguments negates the result. Cross(right, up) gives forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // t is not limited, so values outside 0 to 1 extrapolate: from 0 to 10, a t of 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return a + (b - a) * t;
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 d = target - current;
        const float m = d.magnitude();
        // Returning the target itself avoids overshoot and rounding drift, so repeated calls do
        // arrive. The zero test also prevents 0 / 0 when the allowed step is negative.
        if (m <= maxDistanceDelta || m == 0.0f) return target;
        return current + d / m * maxDistanceDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        const float sq = v.sqrMagnitude();
        // Comparing squares leaves the square root to vectors that are too long: (3, 4, 0) limited
        // to 2 has 25 > 4 and becomes (1.2, 1.6, 0).
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    // Unsigned angle in degrees between two directions.
    static float Angle(Vector3 from, Vector3 to);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace ma
