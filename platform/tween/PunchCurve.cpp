/*
 * Computes a fading, alternating sine swing, and the number of swings for a duration.
 */
#include "platform/tween/PunchCurve.h"

#include <algorithm>
#include <cmath>

namespace ma {

int VibratoCount(int vibrato, float durationSeconds) {
    const float wanted = static_cast<float>(vibrato) * std::max(0.0f, durationSeconds);
    // A vibrato of 10 over 0.25 s wants 2.5 swings, which rounds to 3.
    return std::clamp(static_cast<int>(std::lround(wanted)), 1, 100000);
}

float PunchCurve(float t, int swings, float elasticity) {
    if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
    swings = std::max(1, swings);
    const float scaled = t * static_cast<float>(swings);
    // The cap keeps a product rounded up to swings, just below t = 1, in the last swing.
    const int swing = std::min(static_cast<int>(scaled), swings - 1);
    const float within = scaled - static_cast<float>(swing);
    const float size = static_cast<float>(swings - swing) / static_cast<float>(swings);
    const float direction = swing % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    // With 4 swings, elasticity 0.5 and t = 0.375: scaled is 1.5, swing 1, size 0.75 and the sine
    // 1, giving -0.375.
    return direction * size * std::sin(3.14159265358979f * within);
}

}  // namespace ma
