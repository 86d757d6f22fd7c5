/*
 * Answers where a world position falls for the main camera, on the screen or on a canvas, and
 * whether two transforms are close. The camera and screen come from the engine of the transform's
 * own object. Canvas positions are computed unclamped first, and GetClampedScreenPosition then
 * limits them with ClampScreenPosition.
 */
#include "foundations/TransformVisibility.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace ma {

namespace {
Camera* MainCameraOf(const Transform& transform) {
    return Camera::Main(transform.object().engine());
}
}  // namespace

bool TransformVisibility::IsOnScreen(const Transform& transform) {
    const Camera* camera = MainCameraOf(transform);
    if (!camera) return false;
    const Vector3 point = camera->WorldToScreenPoint(transform.position());
    const Screen& screen = transform.object().engine().screen();
    // The comparisons are strict, so a point exactly on an edge counts as off screen.
    return point.x > 0.0f && point.x < static_cast<float>(screen.width()) && point.y > 0.0f &&
           point.y < static_cast<float>(screen.height());
}

Vector3 TransformVisibility::GetNonClampedScreenPosition(const Transform& transform,
                                                         const RectTransform& canvas) {
    const Camera* camera = MainCameraOf(transform);
    // The zero vector stands for "no camera"; GetClampedScreenPosition still clamps it, so margins
    // of 50 turn it into (50, 50, 0) on a large enough canvas.
    if (!camera) return Vector3::zero();
    const Vector3 viewport = camera->WorldToViewportPoint(transform.position());
    const Rect rect = canvas.rect();
    // Scales viewport fractions to the canvas size: x 0.5 on a canvas 800 wide gives 400, and 1.2
    // gives 960, beyond its edge. The z value is passed on unscaled.
    return {viewport.x * rect.width, viewport.y * rect.height, viewport.z};
}

Vector3 TransformVisibility::GetClampedScreenPosition(const Transform& transform,
                                                      const RectTransform& canvas, float minX,
                                                      float minY) {
    return ClampScreenPosition(GetNonClampedScreenPosition(transform, canvas), canvas, minX, minY);
}

Vector3 TransformVisibility::ClampScreenPosition(Vector3 screenPosition,
                                                 const RectTransform& canvas, float minX,
                                                 float minY) {
    const Rect rect = canvas.rect();
    // The margins apply to both sides: width 800 with minX 50 keeps x within 50 to 750. A margin
    // must be at most half the size, or the lower limit would exceed the upper one.
    return {Clamp(screenPosition.x, minX, rect.width - minX),
            Clamp(screenPosition.y, minY, rect.height - minY), screenPosition.z};
}

bool TransformVisibility::IsNearToTarget(const Transform& transform, const Transform& target,
                                         float maxDistance) {
    // The limit is inclusive: a target exactly maxDistance away counts as near.
    return Vector3::Distance(transform.position(), target.position()) <= maxDistance;
}

}  // namespace ma
