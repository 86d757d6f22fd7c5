/*
 * Moves its object by a share of the way to the target's position plus the offset, and sets the
 * angles outright without easing. Without a target the object stays as it is.
 */
#include "platform/CameraFollow.h"

#include "platform/GameTime.h"
#include "platform/Numbers.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"

namespace ma {

Transform* CameraFollow::target() const {
    return TransformOf(target_);
}

void CameraFollow::SetTarget(Transform& target) {
    target_ = &target.object();
}

void CameraFollow::OnFirstFrame() {
    Follow(1.0f);
}

void CameraFollow::OnAfterFrame() {
    // Smoothing 5 at 0.02 s closes 0.1 of the gap; the clamp stops a long frame from overshooting.
    Follow(smoothing > 0.0f ? Clamp01(smoothing * time().deltaTime()) : 1.0f);
}

void CameraFollow::Follow(float share) {
    const Transform* followed = target();
    if (!followed) return;
    const Vector3 place = followed->position() + offset;
    transform().SetPosition(Vector3::LerpUnclamped(transform().position(), place, share));
    transform().SetRotation(Quaternion::Euler(angles));
}

}  // namespace ma
