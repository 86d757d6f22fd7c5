#pragma once

#include <algorithm>

#include "platform/Vector3.h"
#include "platform/physics/PhysicsMath.h"

// Whether a sphere overlaps a shape, only the answer, from the shape's parts: one routine per
// kind, shared by every form in which the world keeps a shape so that all of them agree to the
// last bit. Touching at one point does not count.
namespace ma::sphere_overlap {

inline bool Spheres(Vector3 ca, float ra, Vector3 cb, float rb) {
    const Vector3 d = ca - cb;
    const float sum = ra + rb;
    return !(d.sqrMagnitude() >= sum * sum);
}

// The box's centre, half extents and axes; the sphere's centre may lie inside it.
inline bool Box(Vector3 center, float radius, Vector3 boxCenter, Vector3 halfExtents,
                const Vector3 (&axes)[3]) {
    const Vector3 d = center - boxCenter;
    const Vector3 local{Vector3::Dot(d, axes[0]), Vector3::Dot(d, axes[1]),
                        Vector3::Dot(d, axes[2])};
    const Vector3 closest{std::clamp(local.x, -halfExtents.x, halfExtents.x),
                          std::clamp(local.y, -halfExtents.y, halfExtents.y),
                          std::clamp(local.z, -halfExtents.z, halfExtents.z)};
    const float dist2 = (local - closest).sqrMagnitude();
    return !(dist2 > 1e-12f) || !(dist2 >= radius * radius);
}

// The capsule's centre, the half of its segment and its radius.
inline bool Capsule(Vector3 center, float radius, Vector3 capsuleCenter, Vector3 halfSegment,
                    float capsuleRadius) {
    const Vector3 q = physics_math::ClosestPointOnSegment(center, capsuleCenter - halfSegment,
                                                          capsuleCenter + halfSegment);
    return Spheres(center, radius, q, capsuleRadius);
}

}  // namespace ma::sphere_overlap
