#pragma once

#include "platform/Vector3.h"

namespace ma {

// A point found on a navigation mesh.
struct NavMeshHit {
    Vector3 position;
    // From the point asked about to `position`.
    float distance = 0.0f;
    // The area mask of the polygon found (one bit: its area).
    int mask = 0;
    bool hit = false;
};

}  // namespace ma
