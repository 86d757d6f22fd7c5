#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

// Small geometric helpers shared by the narrow phase, the ray tests and the world.
namespace ma::physics_math {

inline float Component(Vector3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

inline void SetComponent(Vector3& v, int i, float value) {
    if (i == 0) {
        v.x = value;
    } else if (i == 1) {
        v.y = value;
    } else {
        v.z = value;
    }
}

// Equal to the last bit, unlike Vector3's and Quaternion's own comparisons, which forgive a
// little: whether anything changed at all.
inline bool Identical(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool Identical(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
inline bool IsZero(Vector3 v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

inline bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Parameter in [0, 1] of the point of segment ab closest to p.
inline float ClosestSegmentParameter(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    if (len2 < 1e-12f) return 0.0f;
    return std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

inline Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    return a + (b - a) * ClosestSegmentParameter(p, a, b);
}

// Closest points between segments p1q1 and p2q2, written to c1 and c2.
inline void ClosestPointsBetweenSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2,
                                         Vector3& c1, Vector3& c2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.sqrMagnitude();
    const float e = d2.sqrMagnitude();
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    constexpr float kEpsilon = 1e-12f;
    if (a <= kEpsilon && e <= kEpsilon) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

}  // namespace ma::physics_math
