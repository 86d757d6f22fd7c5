/*
 * Adds parabolic hops in y to a straight-line interpolation.
 */
#include "platform/tween/JumpPath.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenValues.h"

namespace ma {

Vector3 JumpPosition(Vector3 from, Vector3 to, float power, int jumps, float eased, float linear) {
    Vector3 position = TweenLerp(from, to, eased);
    if (!(linear > 0.0f) || linear >= 1.0f) return position;
    const float scaled = linear * static_cast<float>(std::max(1, jumps));
    const float within = scaled - std::floor(scaled);
    // The factor 4w(1 - w) peaks at 1 halfway through an arc: with 2 jumps at linear 0.25, within
    // is 0.5 and the lift is the full power.
    position.y += power * 4.0f * within * (1.0f - within);
    return position;
}

}  // namespace ma
