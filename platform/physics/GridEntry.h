#pragma once

#include <cstdint>

#include "platform/Vector3.h"
#include "platform/physics/Aabb.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/SphereOverlap.h"

namespace ma {

struct WorldShape;

// What the static grid keeps of one collider: the bounds and id that every search scans...
struct GridEntry {
    Aabb bounds;
    std::uint32_t collider = 0;
    std::uint32_t generation = 0;
};

// ...and, beside them, what a search needs to decide on the collider without reading its record:
// the placed shape, its layer and its flags, in one cache line.
struct GridShape {
    Vector3 center;
    // A box's half extents; a sphere's or a capsule's radius in x.
    Vector3 halfExtents;
    ShapeType type = ShapeType::Sphere;
    std::uint8_t layer = 0;
    bool enabled : 1 = true;
    bool trigger : 1 = false;
    // Its body (if any) detects collisions.
    bool detects : 1 = true;
    // A box's axes; a capsule's half segment in the first.
    Vector3 axes[3];

    static GridShape Of(const WorldShape& world, int layer, bool enabled, bool trigger,
                        bool detects);
    // The world shape it was made from, to the last bit.
    WorldShape World() const;
    // The same shape without its bounds (extent left zero): for the exact shape tests, which
    // never read them, at less cost. Never ask it for its bounds.
    WorldShape WorldWithoutExtent() const;
};
static_assert(sizeof(GridShape) == 64);

// The same answer as SphereOverlaps for the collider's world shape.
inline bool SphereOverlaps(Vector3 center, float radius, const GridShape& s) {
    switch (s.type) {
        case ShapeType::Sphere:
            return sphere_overlap::Spheres(center, radius, s.center, s.halfExtents.x);
        case ShapeType::Box:
            return sphere_overlap::Box(center, radius, s.center, s.halfExtents, s.axes);
        case ShapeType::Capsule:
            return sphere_overlap::Capsule(center, radius, s.center, s.axes[0], s.halfExtents.x);
    }
    return false;
}

}  // namespace ma
