/*
 * Draws the corner points of a shake up front and later reads offsets off the line through them.
 * The constructor takes one random unit direction and derives each further one from the one before
 * it, so the order of the random draws decides the shape; At only interpolates the stored points
 * and draws nothing.
 */
#include "platform/tween/ShakePath.h"

#include <algorithm>
#include <cmath>

#include "platform/Quaternion.h"
#include "platform/tween/PunchCurve.h"

namespace ma {

namespace {

constexpr float kTwoPi = 6.28318530717959f;

Vector3 RandomDirection(const std::function<float()>& uniform01) {
    const float z = 2.0f * uniform01() - 1.0f;
    const float angle = kTwoPi * uniform01();
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// `reversed` turned by up to `randomness` degrees about a random axis across it.
Vector3 NextDirection(Vector3 previous, float randomness, const std::function<float()>& uniform01) {
    const Vector3 reversed = -previous;
    if (randomness <= 0.0f) return reversed;
    Vector3 axis = Vector3::Cross(reversed, RandomDirection(uniform01));
    // The cross product vanishes when the random direction is parallel to `reversed`; right and
    // then up stand in, and no direction is parallel to both.
    if (axis.sqrMagnitude() < 1e-8f) axis = Vector3::Cross(reversed, Vector3::right());
    if (axis.sqrMagnitude() < 1e-8f) axis = Vector3::Cross(reversed, Vector3::up());
    const float degrees = (2.0f * uniform01() - 1.0f) * randomness;
    return (Quaternion::AngleAxis(degrees, axis) * reversed).normalized();
}

}  // namespace

ShakePath::ShakePath(Vector3 strength, float durationSeconds, int vibrato, float randomness,
                     bool fadeOut, const std::function<float()>& uniform01) {
    const int count = VibratoCount(vibrato, durationSeconds);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    points_.reserve(static_cast<std::size_t>(count));
    Vector3 direction = RandomDirection(uniform01);
    for (int i = 0; i < count; ++i) {
        if (i > 0) direction = NextDirection(direction, randomness, uniform01);
        // Four fading points get sizes 1, 0.75, 0.5 and 0.25; the last is still off zero, and the
        // path's final segment leads back.
        const float size =
            fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        points_.push_back(Vector3::Scale(direction * size, strength));
    }
}

Vector3 ShakePath::At(float t) const {
    // The negated test also sends NaN to zero offset.
    if (!(t > 0.0f) || t >= 1.0f || points_.empty()) return Vector3::zero();
    // Four points make five segments: t = 0.5 scales to 2.5, halfway from points_[1] to
    // points_[2].
    const std::size_t segments = points_.size() + 1;
    const float scaled = t * static_cast<float>(segments);
    const std::size_t segment = std::min(static_cast<std::size_t>(scaled), segments - 1);
    const float within = scaled - static_cast<float>(segment);
    const Vector3 from = segment == 0 ? Vector3::zero() : points_[segment - 1];
    const Vector3 to = segment == points_.size() ? Vector3::zero() : points_[segment];
    return Vector3::LerpUnclamped(from, to, within);
}

}  // namespace ma
