#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector3.h"
#include "platform/render/Shader.h"

namespace ma {

class Camera;
class Collider;
class Renderer;

// Keeps its object in sight behind buildings: every few frames a ray from the object to the
// camera looks for an obstacle of the obstacle layer, and the first one it meets is drawn
// see-through until it no longer stands in the way. One obstacle at a time.
class AlwaysOnDisplay : public Component {
public:
    // The obstacle layer: the ray meets colliders of this layer only.
    static constexpr int TARGET_LAYER = 12;

    // Configured: the obstacle's normal shader and its see-through one.
    Shader _visibleShader;
    Shader _invisibleShader;
    // The see-through alpha.
    float _opacity = 0.5f;
    // From the object's position to the ray's origin.
    Vector3 _groundOffset{0.0f, 2.0f, 0.0f};
    int _checkEveryFramesAmount = 10;

    // The obstacle drawn see-through now, or nullptr.
    Collider* SeeThroughObstacle() const { return _hit.get(); }

    void OnCreate() override;
    void OnFrame() override;

private:
    // A float channel: 255 draws fully opaque.
    static constexpr float kOpaqueAlpha = 255.0f;

    void CheckObstacle();
    void RestoreObstacle();
    void MakeObstacleSeeThrough();

    Ref<Camera> _mainCamera;
    std::vector<Ref<Renderer>> _lastObstacleRenderers;
    Ref<Collider> _hit;
    int _frameCounter = 0;
};

}  // namespace ma
