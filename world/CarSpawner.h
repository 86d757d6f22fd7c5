#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Template.h"

namespace ma {

class Camera;
class DollyTrack;

// Sits at the start of a track and sends a car along it every few seconds, but only while its
// own place is out of the camera's view, so that no car pops up in sight.
class CarSpawner : public Component {
public:
    // Configured: the car (its root carries a CarController) and its track.
    Template _car;
    Ref<DollyTrack> _path;
    // Seconds of game time between attempts.
    float _spawnDelay = 5.0f;
    // Attempts per run, made on screen or not.
    int _amountToSpawn = 10;

    void StartSpawning();
    void StopSpawning();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine SpawnRoutine();
    // The viewport point of the spawner strictly inside the view; the depth is not looked at.
    bool IsOnScreen() const;
    void SpawnCar();

    RoutineHandle _spawnRoutine;
    Ref<Camera> _camera;
};

}  // namespace ma
