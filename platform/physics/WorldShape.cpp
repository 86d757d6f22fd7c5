/*
 * Turns a collider's local shape, position and rotation into world-space geometry, and measures
 * it. Make fills the fields its shape type uses and stores Extent's result last, since that reads
 * them. Bounds then relies on the stored value, which stays right while only the centre moves.
 */
#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsMath.h"

namespace ma {

WorldShape WorldShape::Make(const ColliderShape& shape, Vector3 position, Quaternion rotation) {
    WorldShape w;
    w.type = shape.type;
    w.center = position;
    switch (shape.type) {
        case ShapeType::Sphere:
            w.radius = std::abs(shape.radius);
            break;
        case ShapeType::Box:
            w.halfExtents = {std::abs(shape.halfExtents.x), std::abs(shape.halfExtents.y),
                             std::abs(shape.halfExtents.z)};
            w.axes[0] = rotation * Vector3::right();
            w.axes[1] = rotation * Vector3::up();
            w.axes[2] = rotation * Vector3::forward();
            break;
        case ShapeType::Capsule: {
            w.radius = std::abs(shape.radius);
            // The height includes both round ends: height 2 and radius 0.5 leave a half segment of
            // 0.5, while height 0.8 would give -0.1 and is held at 0, a plain sphere.
            const float halfSegment = std::max(0.0f, std::abs(shape.height) * 0.5f - w.radius);
            const Vector3 axis = rotation * Vector3::up();
            w.halfSegment = axis * halfSegment;
            break;
        }
    }
    w.extent = w.Extent();
    return w;
}

WorldShape WorldShape::MakeSphere(Vector3 center, float radius) {
    WorldShape w;
    w.type = ShapeType::Sphere;
    w.center = center;
    w.radius = w.extent.x = w.extent.y = w.extent.z = std::abs(radius);
    return w;
}

Vector3 WorldShape::Extent() const {
    switch (type) {
        case ShapeType::Sphere:
            return {radius, radius, radius};
        case ShapeType::Box: {
            Vector3 e;
            for (int i = 0; i < 3; ++i) {
                const Vector3 a = axes[i] * physics_math::Component(halfExtents, i);
                // Each axis adds its reach in x, y and z: half extents of 1 turned 45° about y
                // give about 1.41 in x and z, and 1 in y.
                e += Vector3{std::abs(a.x), std::abs(a.y), std::abs(a.z)};
            }
            return e;
        }
        case ShapeType::Capsule:
            return {std::abs(halfSegment.x) + radius, std::abs(halfSegment.y) + radius,
                    std::abs(halfSegment.z) + radius};
    }
    return {};
}

float WorldShape::LowestY() const {
    switch (type) {
        case ShapeType::Sphere:
            return center.y - radius;
        case ShapeType::Box:
            // The lowest corner takes each axis in whichever direction goes down, hence the
            // absolute values.
            return center.y - std::abs(axes[0].y) * halfExtents.x -
                   std::abs(axes[1].y) * halfExtents.y - std::abs(axes[2].y) * halfExtents.z;
        case ShapeType::Capsule:
            return std::min(p0().y, p1().y) - radius;
    }
    return center.y;
}

}  // namespace ma
