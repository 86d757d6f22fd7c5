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
    transform().LookAt(transform().position() + camera->transform().forward());
}

}  // namespace ma
