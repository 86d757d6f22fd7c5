#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace ma {

class Engine;

// A perspective camera looking along its transform's forward. Projects world points to the
// viewport (0..1 from the lower-left corner, z = depth along the view) and to screen pixels of
// the engine's screen.
class Camera : public Component {
public:
    // Configured.
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // The main camera is the first live camera marked main.
    bool isMain = true;

    static Camera* Main(Engine& engine);

    void OnEnable() override;
    void OnDisable() override;

    float aspect() const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray from the camera through a screen point: origin and unit direction.
    void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const;
};

}  // namespace ma
