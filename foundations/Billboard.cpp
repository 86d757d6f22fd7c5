#include "foundations/Billboard.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#if __has_include("platform/Camera.h")
#include "platform/Camera.h"
#endif

namespace ma {
namespace {

// The main camera's object: the first live camera in the loaded scenes, or nullptr.
SceneObject* FindMainCamera(Engine& engine) {
#if __has_include("platform/Camera.h")
    if (Camera* camera = engine.FindComponent<Camera>()) return &camera->object();
#else
    (void)engine;
#endif
    return nullptr;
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
