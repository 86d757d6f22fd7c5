/*
 * Records the camera's field of view at creation, then blends from that value to the target, one
 * step per frame.
 */
#include "world/ZoomIn.h"

#include "platform/GameTime.h"
#include "platform/Numbers.h"
#include "platform/SceneObject.h"
#include "platform/camera/VirtualCamera.h"

namespace ma {

void ZoomIn::OnCreate() {
    _virtualCamera = object().GetComponent<VirtualCamera>();
    if (const VirtualCamera* camera = _virtualCamera.get()) _startFOV = camera->fieldOfView;
}

void ZoomIn::Zoom() {
    StartRoutine(ZoomRoutine());
}

Routine ZoomIn::ZoomRoutine() {
    float elapsed = 0.0f;
    while (elapsed < _duration) {
        // Advancing before the blend lets the last pass reach a ratio of at least 1; a zero
        // duration skips the loop.
        elapsed += time().deltaTime();
        if (VirtualCamera* camera = _virtualCamera.get()) {
            camera->fieldOfView = Lerp(_startFOV, _targetFOV, elapsed / _duration);
        }
        co_await NextFrame();
    }
}

}  // namespace ma
