/*
 * Makes a fixed number of attempts, one per delay, and creates a car at each attempt that finds
 * the spawner out of view. The first frame starts a run by itself, and StartSpawning begins one
 * with the full count again.
 */
#include "world/CarSpawner.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/camera/DollyCart.h"
#include "world/CarController.h"

namespace ma {

namespace {
// Out of sight until the cart puts the car on its track.
constexpr Vector3 kSpawnPlace{0.0f, -5.0f, 0.0f};
}  // namespace

void CarSpawner::OnCreate() {
    _camera = Camera::Main(engine());
}

void CarSpawner::OnFirstFrame() {
    _spawnRoutine = StartRoutine(SpawnRoutine());
}

void CarSpawner::StartSpawning() {
    _spawnRoutine = StartRoutine(SpawnRoutine());
}

void CarSpawner::StopSpawning() {
    if (_spawnRoutine) StopRoutine(_spawnRoutine);
}

Routine CarSpawner::SpawnRoutine() {
    for (int i = 0; i < _amountToSpawn; ++i) {
        // An attempt made on screen is used up, not put off: of 10 attempts, three in view leave
        // seven cars.
        if (!IsOnScreen()) SpawnCar();
        co_await WaitSeconds(_spawnDelay);
    }
}

bool CarSpawner::IsOnScreen() const {
    const Camera* camera = _camera.get();
    // Without a camera nothing can be seen, so cars are let through.
    if (!camera) return false;
    // Viewport coordinates run from 0 to 1 across the view: (0.5, 1.2) lies above it and counts as
    // off screen.
    const Vector3 viewport = camera->WorldToViewportPoint(transform().position());
    return viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f;
}

void CarSpawner::SpawnCar() {
    SceneObject& car = engine().Instantiate(_car, kSpawnPlace, Quaternion::identity());
    const CarController* controller = car.GetComponent<CarController>();
    if (DollyCart* cart = controller ? controller->DollyCart() : nullptr) cart->path = _path;
}

}  // namespace ma
