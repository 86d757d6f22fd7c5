/*
 * Moves a virtual camera's object towards its follow target and turns it to its look-at target,
 * registering with the camera system while enabled.
 */
#include "platform/camera/VirtualCamera.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/camera/CameraSystem.h"

namespace ma {

namespace {
// ln(0.01): what is left of a gap after the damping time.
constexpr float kLogResidual = -4.605170186f;
}  // namespace

void VirtualCamera::OnEnable() {
    // Enabling again snaps afresh, instead of gliding from an old pose.
    snapped_ = false;
    engine().cameraSystem().Add(*this);
}

void VirtualCamera::OnDisable() {
    engine().cameraSystem().Remove(*this);
}

void VirtualCamera::UpdatePose(float deltaSeconds) {
    if (SceneObject* target = follow.get()) {
        const Vector3 wanted = target->transform().position() + followOffset;
        Vector3 position = wanted;
        if (snapped_ && followDamping > 0.0f) {
            const Vector3 current = transform().position();
            // Exponential decay makes the result independent of frame rate for a still target:
            // with damping 2, one second leaves a tenth of the gap and two leave a hundredth.
            const float share = 1.0f - std::exp(kLogResidual / followDamping * deltaSeconds);
            position = current + (wanted - current) * share;
        }
        transform().SetPosition(position);
    }
    snapped_ = true;
    // Turning comes after moving, so the facing fits the new position.
    if (SceneObject* target = lookAt.get()) transform().LookAt(target->transform().position());
}

}  // namespace ma
