#pragma once

#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/physics/Aabb.h"
#include "platform/physics/PhysicsTypes.h"

namespace ma {

// A collider's geometry placed in the world, in the form the narrow phase wants: box axes and a
// capsule's half segment are worked out once per turn instead of once per test, and a move only
// shifts the centre.
struct WorldShape {
    // What the narrow phase reads comes first, so that a test touches few cache lines.
    ShapeType type = ShapeType::Sphere;
    Vector3 center;
    float radius = 0.0f;                                                      // sphere and capsule
    Vector3 halfExtents;                                                      // box
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // box
    Vector3 halfSegment;  // capsule: from the centre to the end of its segment
    Vector3 extent;       // half the size of the bounds

    static WorldShape Make(const ColliderShape& shape, Vector3 position, Quaternion rotation);
    static WorldShape MakeSphere(Vector3 center, float radius);

    // The ends of a capsule's segment.
    Vector3 p0() const { return center - halfSegment; }
    Vector3 p1() const { return center + halfSegment; }

    // Moves the shape without turning it: cheaper than making it anew.
    void MoveTo(Vector3 newCenter) { center = newCenter; }

    Aabb Bounds() const { return {center - extent, center + extent}; }
    // Half the size of the world-aligned bounds.
    Vector3 Extent() const;
    // Height of the shape's lowest point.
    float LowestY() const;
};

}  // namespace ma
