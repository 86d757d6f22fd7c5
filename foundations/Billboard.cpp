#include "foundations/Billboard.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace ma {
namespace {

// The main camera's object, or nullptr.
SceneObject* FindMainCamera(Engine& engine) {
    Camera* camera = Camera::Main(engine);
    return camera ? &camera->object() : nullptr;
}

}  // namespace

void Billboard::OnCreate() {
    if (SceneObject* camera = FindMainCamera(engine())) _camera = camera;
}

void Billboard::OnAfterFrame() {
    if (!_camera) _camera = FindMainCamera(engine());
    SceneObject* camera = _camera.get();
    if (!camera) return;
    // As a look at the point one step along the camera's view, with its own position worked out
    // once rather than twice.
    Transform& own = transform();
    const Vector3 from = own.position();
    const Vector3 direction = from + camera->transform().forward() - from;
    if (direction.sqrMagnitude() < 1e-12f) return;
    own.SetRotation(Quaternion::LookRotation(direction));
}

}  // namespace ma
