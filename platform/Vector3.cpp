/*
 * Measures the angle between two vectors in degrees and removes a vector's part along a plane
 * normal, with fallbacks for near-zero input.
 */
#include "platform/Vector3.h"

#include <algorithm>

namespace ma {

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 normal) {
    const float sq = normal.sqrMagnitude();
    if (sq < 1e-15f) return v;
    return v - normal * (Dot(v, normal) / sq);
}

}  // namespace ma
