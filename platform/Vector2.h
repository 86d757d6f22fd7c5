/*
 * Provides two-component float arithmetic with value semantics: operators return new vectors, and
 * the compound forms are built on them. Lengths derive from sqrMagnitude, which comparisons use
 * directly to save the square root.
 */
#pragma once

#include <cmath>

namespace ma {

// A point or direction on the screen or in a UI rectangle.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        const float m = magnitude();
        // Vectors no longer than 1e-5 become zero, which avoids dividing by zero or magnifying
        // noise.
        return m > 1e-5f ? *this / m : zero();
    }
    // Equal means less than about 1e-5 apart, so equality does not carry over through a chain of
    // near neighbours.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Holding t within 0 to 1 keeps the result between a and b; t = 1.5 gives b.
        const float c = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * c;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sq = v.sqrMagnitude();
        // With maxLength 2, (3, 4) has 25 > 4 and becomes (1.2, 1.6). A zero vector never passes
        // this test, so the division is not reached with 0.
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

}  // namespace ma
