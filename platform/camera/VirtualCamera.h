#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector3.h"

namespace ma {

class SceneObject;

// A camera pose and lens that the main camera takes while this is the live virtual camera with
// the highest priority (of equal ones, the one live last). Without a follow target it stays
// where its object is; with one it keeps `followOffset` (world axes) from the target, reaching
// it after about `followDamping` seconds, and with a look-at target it turns to face it. The
// camera system settles this once a frame, after the after-per-frame calls; switching cameras
// cuts, without a blend.
class VirtualCamera : public Component {
public:
    // Configured.
    int priority = 10;
    float fieldOfView = 60.0f;  // vertical, degrees
    Ref<SceneObject> follow;
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    // Seconds to close all but a hundredth of a gap to the followed pose; 0 keeps it exactly.
    float followDamping = 0.0f;
    Ref<SceneObject> lookAt;

    void OnEnable() override;
    void OnDisable() override;

    // Brings its object to the followed pose; called by the camera system.
    void UpdatePose(float deltaSeconds);

private:
    // A camera that has just become live takes the followed pose at once.
    bool snapped_ = false;
};

}  // namespace ma
