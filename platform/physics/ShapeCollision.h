#pragma once

#include "platform/Vector3.h"
#include "platform/physics/SphereOverlap.h"
#include "platform/physics/WorldShape.h"

namespace ma {

// How two overlapping shapes touch: `normal` points from b toward a (moving a by
// normal × depth separates them), `point` lies inside the overlap.
struct ContactManifold {
    Vector3 normal;
    Vector3 point;
    float depth = 0.0f;
};

// True when the shapes overlap (touching at one point does not count). `out` may be null when
// only the answer is wanted.
bool Collide(const WorldShape& a, const WorldShape& b, ContactManifold* out);

// The answer of Collide for a sphere probe of this centre and radius (0 or more) against
// `shape`, without making the probe or choosing the routine by its kind.
inline bool SphereOverlaps(Vector3 center, float radius, const WorldShape& shape) {
    switch (shape.type) {
        case ShapeType::Sphere:
            return sphere_overlap::Spheres(center, radius, shape.center, shape.radius);
        case ShapeType::Box:
            return sphere_overlap::Box(center, radius, shape.center, shape.halfExtents, shape.axes);
        case ShapeType::Capsule:
            return sphere_overlap::Capsule(center, radius, shape.center, shape.halfSegment,
                                           shape.radius);
    }
    return false;
}

}  // namespace ma
