/*
 * Makes whatever stands between this object and the main camera see-through, and restores it once
 * it no longer does. OnFrame runs CheckObstacle at intervals, which casts a ray toward the camera.
 * The obstacle's collider in _hit and its renderers are kept together, so one obstacle at a time
 * is changed.
 */
#include "world/AlwaysOnDisplay.h"

#include "foundations/AlphaChanger.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace ma {

void AlwaysOnDisplay::OnCreate() {
    _mainCamera = Camera::Main(engine());
}

void AlwaysOnDisplay::OnFrame() {
    if (_frameCounter == _checkEveryFramesAmount) {
        CheckObstacle();
        _frameCounter = 0;
    }
    // Also runs right after the reset, so counting resumes at 1: an amount of 3 gives a check
    // every third frame.
    ++_frameCounter;
}

void AlwaysOnDisplay::CheckObstacle() {
    if (!_mainCamera) _mainCamera = Camera::Main(engine());
    const Camera* camera = _mainCamera.get();
    if (!camera) return;
    const Vector3 origin = transform().position() + _groundOffset;
    const Vector3 toCamera = camera->transform().position() - origin;
    const float distance = toCamera.magnitude();
    // The ray ends at the camera, so nothing behind it counts. The distance test avoids dividing
    // by zero.
    const auto hit = distance > 0.0f
                         ? engine().physics().Raycast(origin, toCamera / distance, distance,
                                                      1u << TARGET_LAYER, QueryTriggers::Ignore)
                         : std::nullopt;
    if (!hit) {
        RestoreObstacle();
        return;
    }
    const Collider* stored = _hit.get();
    // Compares objects, not colliders, so moving between two colliders of one obstacle changes
    // nothing.
    if (stored && &stored->object() == &hit->collider->object()) return;
    // Must come before _hit is replaced, while the renderer list still belongs to the old
    // obstacle.
    RestoreObstacle();
    _hit = hit->collider;
    MakeObstacleSeeThrough();
}

void AlwaysOnDisplay::RestoreObstacle() {
    if (!_hit) return;
    for (const Ref<Renderer>& ref : _lastObstacleRenderers) {
        if (Renderer* renderer = ref.get()) {
            AlphaChanger::ChangeShader(*renderer, _visibleShader);
            AlphaChanger::ChangeAlpha(*renderer, kOpaqueAlpha);
        }
    }
    _hit = nullptr;
}

void AlwaysOnDisplay::MakeObstacleSeeThrough() {
    const Collider* obstacle = _hit.get();
    if (!obstacle) return;
    _lastObstacleRenderers.clear();
    for (Renderer* renderer : obstacle->object().GetComponentsInChildren<Renderer>()) {
        _lastObstacleRenderers.emplace_back(renderer);
        AlphaChanger::ChangeShader(*renderer, _invisibleShader);
        AlphaChanger::ChangeAlpha(*renderer, _opacity);
    }
}

}  // namespace ma
