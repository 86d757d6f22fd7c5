/*
 * Converts points between world, viewport and screen pixels for a perspective view. The screen
 * conversions go through the viewport ones and only scale by the screen size. Depth is carried in
 * z in both directions, so ViewportToWorldPoint can undo WorldToViewportPoint.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace ma {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
}

Camera* Camera::Main(Engine& engine) {
    // Cameras append themselves when enabled, so of two marked main the one enabled earlier wins.
    for (Camera* camera : engine.liveCameras()) {
        if (camera->isMain) return camera;
    }
    return nullptr;
}

// Cameras keep themselves in the engine's list, so finding the main one never walks the scene.
void Camera::OnEnable() {
    engine().liveCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = engine().liveCameras();
    // Erasing this way keeps the order of the others, on which Main depends.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

float Camera::aspect() const {
    const Screen& screen = engine().screen();
    // The casts come before the division; in integers 1080 / 1920 would be 0.
    return static_cast<float>(screen.width()) / static_cast<float>(screen.height());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local =
        Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    // Half the view's height at depth 1: 60 degrees give tan(30 degrees), about 0.577.
    const float halfHeight = std::tan(fieldOfView * 0.5f * kDegToRad);
    const float halfWidth = halfHeight * aspect();
    // Points behind the camera mirror through it, as usual for this projection; callers check z.
    const float depth = local.z == 0.0f ? 1e-6f : local.z;
    // A point on the view axis lands at 0.5, and one at local y = depth * halfHeight at 1. The
    // substitute depth serves the division only; the returned z remains the real one.
    return {0.5f + local.x / (depth * halfWidth) * 0.5f,
            0.5f + local.y / (depth * halfHeight) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Screen& screen = engine().screen();
    return {v.x * static_cast<float>(screen.width()), v.y * static_cast<float>(screen.height()),
            v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float halfHeight = std::tan(fieldOfView * 0.5f * kDegToRad);
    const float halfWidth = halfHeight * aspect();
    // The view widens with depth, so at z = 0 each viewport point collapses onto the camera's
    // position.
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * halfWidth * viewport.z,
                        (viewport.y - 0.5f) * 2.0f * halfHeight * viewport.z, viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Screen& s = engine().screen();
    return ViewportToWorldPoint({screen.x / static_cast<float>(s.width()),
                                 screen.y / static_cast<float>(s.height()), screen.z});
}

void Camera::ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    origin = transform().position();
    // Any positive depth gives the same direction after normalizing, so 1 will do.
    direction = (ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - origin).normalized();
}

}  // namespace ma
