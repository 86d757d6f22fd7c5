/*
 * Builds a camera's six view planes and tests points and boxes against them. Of works out the side
 * normals in camera space, rotates them into the world and derives offsets from the camera's
 * position. Contains and Overlaps then reject as soon as one plane has the point or box wholly
 * outside.
 */
#include "platform/camera/ViewFrustum.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Transform.h"
#include "platform/physics/Aabb.h"

namespace ma {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
}

ViewFrustum ViewFrustum::Of(const Camera& camera) {
    const Transform& transform = camera.transform();
    const Vector3 origin = transform.position();
    const Quaternion rotation = transform.rotation();
    const float halfHeight = std::tan(camera.fieldOfView * 0.5f * kDegToRad);
    const float halfWidth = halfHeight * camera.aspect();
    // Inward normals in the camera's space: x right, y up, z along the view.
    const Vector3 sides[4] = {Vector3{1.0f, 0.0f, halfWidth}.normalized(),
                              Vector3{-1.0f, 0.0f, halfWidth}.normalized(),
                              Vector3{0.0f, 1.0f, halfHeight}.normalized(),
                              Vector3{0.0f, -1.0f, halfHeight}.normalized()};
    ViewFrustum frustum;
    for (int i = 0; i < 4; ++i) {
        const Vector3 normal = rotation * sides[i];
        // The four side planes meet at the camera's position, so that point fixes their offsets.
        frustum.planes[i] = {normal, -Vector3::Dot(normal, origin)};
    }
    const Vector3 forward = rotation * Vector3::forward();
    frustum.planes[4] = {forward, -Vector3::Dot(forward, origin + forward * camera.nearClipPlane)};
    // The far plane faces back towards the camera, which flips the sign of both normal and offset.
    frustum.planes[5] = {-forward, Vector3::Dot(forward, origin + forward * camera.farClipPlane)};
    return frustum;
}

bool ViewFrustum::Contains(Vector3 point) const {
    for (const Plane& plane : planes) {
        if (Vector3::Dot(plane.normal, point) + plane.offset < 0.0f) return false;
    }
    return true;
}

bool ViewFrustum::Overlaps(const Aabb& box) const {
    const Vector3 center = (box.min + box.max) * 0.5f;
    const Vector3 extents = (box.max - box.min) * 0.5f;
    for (const Plane& plane : planes) {
        // How far the box extends from its centre along the normal. A centre 1.5 outside with a
        // reach of 2 leaves 0.5 inside, so the box is kept.
        const float reach = std::abs(plane.normal.x) * extents.x +
                            std::abs(plane.normal.y) * extents.y +
                            std::abs(plane.normal.z) * extents.z;
        if (Vector3::Dot(plane.normal, center) + plane.offset + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace ma
