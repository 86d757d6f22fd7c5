#pragma once

#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"
#include "world/ArmyUnitSpawnerBehaviour.h"

namespace ma {

class ObjectPoolBehaviour;
class SceneObject;

// Sends soldiers from a pool in waves, one at each spawn point, up to a cap on the soldiers
// present; each chases a monster drawn at random, on the navigation mesh.
class ArmyUnitSpawner : public ArmyUnitSpawnerBehaviour {
public:
    // Configured. Each pooled unit carries an ArmyUnitBehaviour and a PooledObject.
    Ref<ObjectPoolBehaviour> _unitsPool;
    std::vector<Ref<SceneObject>> _spawnPoints;
    // Seconds of game time between waves.
    float _spawnDelay = 0.0f;
    // Navigation areas a unit may be put on.
    int _areaMask = -1;
    // The most units counted as present.
    int _maxSpawnAmount = 50;

    // Sets the targets; the first call starts the waves.
    void Spawn(const std::vector<MonsterController*>& monsters) override;
    void OnUnitDestroyed();

    int CurrentSpawnedAmount() const { return _currentSpawnedAmount; }

private:
    static constexpr float kNavMeshSearchDistance = 5.0f;

    Routine SpawnRoutine();
    void SpawnWave();
    void SpawnUnit(const SceneObject& spawnPoint);

    RoutineHandle _spawnRoutine;
    std::vector<Ref<MonsterController>> _monsters;
    int _currentSpawnedAmount = 0;
};

}  // namespace ma
