#pragma once

#include "platform/Vector3.h"

namespace ma {

struct WorldShape;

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
bool SphereOverlaps(Vector3 center, float radius, const WorldShape& shape);

}  // namespace ma
