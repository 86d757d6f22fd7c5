/*
 * Finds where a ray first enters a sphere, an oriented box or a capsule, giving the distance and
 * the outward normal there. RaycastShape picks the routine by the shape's type, and the capsule
 * reuses the sphere test for its two ends. An origin inside or on the surface is a miss, and a
 * miss leaves distance and normal untouched.
 */
#include "platform/physics/ShapeRaycast.h"

#include <cmath>
#include <limits>

#include "platform/physics/PhysicsMath.h"
#include "platform/physics/WorldShape.h"

namespace ma {

namespace {

using physics_math::Component;

// The ray's origin is known to be outside the sphere.
bool RaySphere(Vector3 center, float radius, Vector3 origin, Vector3 dir, float& t) {
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, dir);
    const float c = m.sqrMagnitude() - radius * radius;
    // Outside and heading away, so no root can lie ahead.
    if (c > 0.0f && b > 0.0f) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    // With a unit dir the quadratic is t² + 2bt + c = 0 and the smaller root is the entry: radius
    // 1 with the centre 3 ahead gives b = -3, c = 8, disc = 1, t = 2.
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

bool RayBox(const WorldShape& box, Vector3 origin, Vector3 dir, float maxDistance, float& distance,
            Vector3& normal) {
    const Vector3 rel = origin - box.center;
    float tmin = -std::numeric_limits<float>::infinity();
    float tmax = std::numeric_limits<float>::infinity();
    int hitAxis = -1;
    float hitSign = 1.0f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float o = Vector3::Dot(rel, box.axes[i]);
        const float d = Vector3::Dot(dir, box.axes[i]);
        const float h = Component(box.halfExtents, i);
        if (std::abs(o) > h) inside = false;
        // A ray parallel to this pair of faces never crosses them: it misses if it starts beyond
        // them, otherwise the axis sets no limit. Either way the division by d is avoided.
        if (std::abs(d) < 1e-12f) {
            if (std::abs(o) > h) return false;
            continue;
        }
        float t1 = (-h - o) / d;
        float t2 = (h - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        // The latest entry over the axes is the hit, and its axis gives the normal: h = 1, o = -3,
        // d = 1 enters at t1 = 2 through the negative face.
        if (t1 > tmin) {
            tmin = t1;
            hitAxis = i;
            hitSign = d > 0.0f ? -1.0f : 1.0f;
        }
        if (t2 < tmax) tmax = t2;
        if (tmin > tmax) return false;
    }
    if (inside || hitAxis < 0 || tmin < 0.0f || tmin > maxDistance) return false;
    distance = tmin;
    normal = box.axes[hitAxis] * hitSign;
    return true;
}

bool RayCapsule(const WorldShape& capsule, Vector3 origin, Vector3 dir, float maxDistance,
                float& distance, Vector3& normal) {
    const float r = capsule.radius;
    const Vector3 nearest = physics_math::ClosestPointOnSegment(origin, capsule.p0(), capsule.p1());
    if ((origin - nearest).sqrMagnitude() <= r * r) return false;
    float best = std::numeric_limits<float>::infinity();
    const Vector3 ab = capsule.p1() - capsule.p0();
    const float ab2 = ab.sqrMagnitude();
    if (ab2 > 1e-12f) {
        const Vector3 ao = origin - capsule.p0();
        // Dropping the parts along the segment leaves a ray against a circle of radius r; dPerp
        // need not be unit length, hence the full quadratic.
        const Vector3 dPerp = dir - ab * (Vector3::Dot(dir, ab) / ab2);
        const Vector3 mPerp = ao - ab * (Vector3::Dot(ao, ab) / ab2);
        const float a = dPerp.sqrMagnitude();
        const float b = 2.0f * Vector3::Dot(mPerp, dPerp);
        const float c = mPerp.sqrMagnitude() - r * r;
        if (a > 1e-12f) {
            const float disc = b * b - 4.0f * a * c;
            if (disc >= 0.0f) {
                const float t = (-b - std::sqrt(disc)) / (2.0f * a);
                const float s = Vector3::Dot(ao + dir * t, ab) / ab2;
                // The cylinder is endless, so a hit counts only between the ends (s from 0 to 1);
                // beyond them the spheres decide.
                if (t >= 0.0f && s >= 0.0f && s <= 1.0f) best = t;
            }
        }
    }
    float t = 0.0f;
    if (RaySphere(capsule.p0(), r, origin, dir, t) && t < best) best = t;
    if (RaySphere(capsule.p1(), r, origin, dir, t) && t < best) best = t;
    // The infinity test matters when maxDistance is itself infinite, since a miss would then pass
    // the comparison.
    if (best == std::numeric_limits<float>::infinity() || !(best <= maxDistance)) return false;
    distance = best;
    const Vector3 point = origin + dir * best;
    normal = (point - physics_math::ClosestPointOnSegment(point, capsule.p0(), capsule.p1()))
                 .normalized();
    return true;
}

}  // namespace

bool RaycastShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                  float& distance, Vector3& normal) {
    switch (shape.type) {
        case ShapeType::Sphere: {
            if ((origin - shape.center).sqrMagnitude() <= shape.radius * shape.radius) return false;
            float t = 0.0f;
            if (!RaySphere(shape.center, shape.radius, origin, direction, t) || t > maxDistance) {
                return false;
            }
            distance = t;
            normal = (origin + direction * t - shape.center).normalized();
            return true;
        }
        case ShapeType::Box:
            return RayBox(shape, origin, direction, maxDistance, distance, normal);
        case ShapeType::Capsule:
            return RayCapsule(shape, origin, direction, maxDistance, distance, normal);
    }
    return false;
}

}  // namespace ma
