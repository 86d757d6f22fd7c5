#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector3.h"

namespace ma {

class SceneObject;
class Transform;

// Keeps its object (a camera, usually) at a fixed world offset from a target and turned to
// fixed angles, easing toward that place as the target moves. It takes its place at once before
// its first frame, and then follows after each frame's movement.
class CameraFollow : public Component {
public:
    // Configured.
    Vector3 offset;
    // World Euler angles, degrees.
    Vector3 angles;
    // Share of the remaining way closed per second; 0 or less: no easing, always in place.
    float smoothing = 0.0f;

    Transform* target() const;
    void SetTarget(Transform& target);

    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    void Follow(float share);

    Ref<SceneObject> target_;
};

}  // namespace ma
