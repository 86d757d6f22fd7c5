#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Quaternion.h"

namespace ma::test {

// How far apart two rotations are, as the largest difference of their quaternions' parts (q and
// -q are the same turn). Unlike an angle worked out with acos, it resolves the smallest turns
// a float holds: 1e-5 is about a thousandth of a degree.
inline float RotationGap(Quaternion a, Quaternion b) {
    const float same = std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z),
                                 std::abs(a.w - b.w)});
    const float opposite = std::max({std::abs(a.x + b.x), std::abs(a.y + b.y),
                                     std::abs(a.z + b.z), std::abs(a.w + b.w)});
    return std::min(same, opposite);
}

}  // namespace ma::test
