#pragma once

#include "platform/Vector3.h"

namespace ma {

class Camera;
struct Aabb;

// A camera's view volume: the six planes of its perspective pyramid between the near and far
// clip planes, each with its normal pointing inward.
struct ViewFrustum {
    struct Plane {
        Vector3 normal;
        float offset = 0.0f;  // inside where Dot(normal, p) + offset >= 0
    };
    Plane planes[6];

    static ViewFrustum Of(const Camera& camera);
    bool Contains(Vector3 point) const;
    // Whether any part of the box may lie inside. Boxes near a corner of the volume, outside it
    // but inside no single plane's outer side, count as inside, as usual for culling.
    bool Overlaps(const Aabb& box) const;
};

}  // namespace ma
