#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace ma {

class VirtualCamera;

// Narrows the field of view of the virtual camera on its object, smoothly, to a target it keeps.
class ZoomIn : public Component {
public:
    // Configured: degrees, and seconds of game time.
    float _targetFOV = 40.0f;
    float _duration = 0.5f;

    // Another call while a zoom runs starts a second one alongside.
    void Zoom();

    void OnCreate() override;

private:
    Routine ZoomRoutine();

    Ref<VirtualCamera> _virtualCamera;
    // Degrees; the camera's own at creation.
    float _startFOV = 60.0f;
};

}  // namespace ma
