#pragma once

#include <algorithm>

#include "platform/Vector3.h"

namespace ma::desktop {

// The 3D view's simple lighting: a sun from above and behind the usual camera, and an even
// ambient share, so a surface shows its material's colour times a factor of kAmbient to 1.
constexpr float kAmbient = 0.6f;
inline Vector3 SunDirection() {
    return Vector3{-0.25f, 1.0f, -0.35f}.normalized();
}

inline float LightFactor(Vector3 normal) {
    const Vector3 n = normal.normalized();
    const Vector3 sun = SunDirection();
    const float facing = std::max(0.0f, n.x * sun.x + n.y * sun.y + n.z * sun.z);
    return kAmbient + (1.0f - kAmbient) * facing;
}

}  // namespace ma::desktop
